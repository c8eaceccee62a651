/*
 * Walks a tree while keeping a shared `BoundNames` in step with the place the walk has reached.
 * Where a node has a step, it runs before a scope opens for the names that the node binds; the
 * scope closes when the method returns, which takes those names out again. Names that must outlast
 * one child, such as those of a `do` statement, are therefore added by the parent and not in the
 * child's own method.
 */
#include "Language/Orvanta/AST/Scopes.h"

namespace orvanta {
namespace {

// Signatures and definitions count alike, so `f :: Int` followed by `f = 1` passes `f` twice.
void forEachDeclaredName(List<Declaration> declarations, FunctionRef<void(Ident)> visit) {
  for (Declaration declaration : declarations) {
    if (const auto* signature = declaration.as<TypeDeclaration>()) visit(signature->tydeclIdent);
    if (const auto* value = declaration.as<ValueDeclaration>()) visit(value->valdeclIdent);
  }
}

class ScopedVisitor final : public Visitor {
 public:
  ScopedVisitor(BoundNames& names, const VisitSteps& steps) : names_(names), steps_(steps) {}

  void declaration(Declaration node) override {
    if (steps_.declaration) (*steps_.declaration)(node);
    auto scope = names_.enter();
    node.match(
        [&](const ValueDeclaration& value) {
          // The name is added first because a definition can refer to itself; its parameters and
          // right-hand sides then follow the rules of a case alternative.
          names_.addToplevel(value.valdeclIdent);
          alternative({value.valdeclBinders, value.valdeclExpression});
        },
        [&](const BindingGroupDeclaration& group) {
          // All names of the group are added before any member is visited, so that the members see
          // one another.
          for (const Binding& binding : group.bindings) names_.addToplevel(binding.name);
          children(node);
        },
        [&](const DataBindingGroupDeclaration& group) {
          forEachDeclaredName(group.members, [&](Ident name) { names_.addToplevel(name); });
          children(node);
        },
        [](const BoundValueDeclaration&) {}, [&](const auto&) { children(node); });
  }

  void expr(Expr node) override {
    if (steps_.expr) (*steps_.expr)(node);
    auto scope = names_.enter();
    node.match(
        [&](const Abs& abs) {
          // The pattern is visited before its names are added, so they are in scope in the body
          // only.
          binder(abs.parameter);
          bind(abs.parameter);
          expr(abs.body);
        },
        [&](const Let& let) {
          bind(let.declarations);
          children(node);
        },
        [&](const Do& block) {
          for (DoNotationElement element : block.statements) {
            // The scope that `statement` opened has closed on its return, so the names are added
            // once more here, for the statements that follow.
            statement(element);
            bind(element);
          }
        },
        // Each statement of an ado block is computed apart from the others, and none of them is visited.
        [&](const Ado& block) {
          for (DoNotationElement element : block.statements) bind(element);
          expr(block.result);
        },
        [&](const auto&) { children(node); });
  }

  void binder(Binder node) override {
    if (!steps_.binder) return;
    (*steps_.binder)(node);
    auto scope = names_.enter();
    // In `whole@pattern`, the name is in scope for the steps inside the pattern.
    if (const auto* named = node.as<NamedBinder>()) names_.addLocal(named->name);
    children(node);
  }

  void alternative(const CaseAlternative& node) override {
    auto scope = names_.enter();
    // Separate loops keep the names of each pattern out of scope while the other patterns are
    // visited.
    for (Binder pattern : node.caseAlternativeBinders) binder(pattern);
    for (Binder pattern : node.caseAlternativeBinders) bind(pattern);
    for (const GuardedExpr& result : node.caseAlternativeResult) guarded(result);
  }

  void guarded(const GuardedExpr& node) override {
    // Names from a pattern guard reach the later guards and the result, but not the next
    // right-hand side.
    auto scope = names_.enter();
    for (const Guard& guard : node.guards) {
      guard.match([&](const ConditionGuard& test) { expr(test.condition); },
                  [&](const PatternGuard& test) {
                    binder(test.binder);
                    expr(test.expr);
                    bind(test.binder);
                  });
    }
    expr(node.expr);
  }

  void statement(DoNotationElement node) override {
    if (steps_.statement) (*steps_.statement)(node);
    auto scope = names_.enter();
    // The names come before the children because the declarations can refer to themselves and to
    // each other.
    if (const auto* let = node.as<DoNotationLet>()) bind(let->declarations);
    children(node);
  }

  void run(Declaration root) { declaration(root); }
  void run(Expr root) { expr(root); }

 private:
  void bind(Binder pattern) {
    forEachBoundName(pattern, [&](Ident name) { names_.addLocal(name); });
  }

  void bind(List<Declaration> declarations) {
    forEachDeclaredName(declarations, [&](Ident name) { names_.addLocal(name); });
  }

  void bind(DoNotationElement element) {
    element.match([](const DoNotationValue&) {}, [&](const DoNotationBind& bound) { bind(bound.binder); },
                  [&](const DoNotationLet& let) { bind(let.declarations); },
                  [&](const PositionedDoNotationElement& positioned) { bind(positioned.statement); });
  }

  BoundNames& names_;
  const VisitSteps& steps_;
};

}  // namespace

template <class Tree>
void everythingWithScope(Tree tree, BoundNames& names, const VisitSteps& steps) {
  ScopedVisitor(names, steps).run(tree);
}

template void everythingWithScope(Declaration, BoundNames&, const VisitSteps&);
template void everythingWithScope(Expr, BoundNames&, const VisitSteps&);

}  // namespace orvanta
