/*
 * Puts skolems in the place of quantified variables, turns them back, and finds those that left
 * their scope. A scope number ties a skolem to its quantifier: introduceSkolemScope hands the
 * numbers out, skolemize copies them into skolems, and unskolemizeSignature and skolemEscapeCheck
 * compare them. Two tree walks do the work on expressions, one rewriting annotations and one
 * searching them for an escape.
 */
#include "Language/Orvanta/TypeChecker/Skolems.h"

#include <algorithm>
#include <variant>

#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>

#include "Language/Orvanta/AST/Traversals.h"
#include "Language/Orvanta/SharedTypes.h"

namespace orvanta {
namespace {

// Looks through the outermost run of quantifiers: `forall a. forall b. t` binds a and b, but a
// quantifier inside t does not count.
bool leadingQuantifierBinds(Type type, Symbol name) {
  for (; type.is<ForAll>(); type = type.get<ForAll>().body) {
    if (type.get<ForAll>().name == name) return true;
  }
  return false;
}

class AnnotationSkolemizer final : public Rewriter {
 public:
  explicit AnnotationSkolemizer(Type skolem) : skolem_(skolem), name_(skolem.get<Skolem>().name) {}

  Result<Expr> expr(Expr node) override {
    if (node.is<Var, Constructor>()) return node;
    if (const auto* typed = node.as<TypedValue>()) return annotated(node, typed->type);
    // Of the forms left, a deferred dictionary has its own types rewritten; the others are just
    // walked through.
    return node.is<DeferredDictionary>() ? skolemizeOwnTypes(node) : children(node);
  }

  Result<Binder> binder(Binder node) override {
    if (node.is<NullBinder, VarBinder>()) return node;
    const auto* typed = node.as<TypedBinder>();
    return typed != nullptr ? annotated(node, typed->type) : children(node);
  }

 private:
  template <class Tree>
  Result<Tree> annotated(Tree node, Type annotation) {
    // If the annotation binds the name anew, the whole subtree stays as it is, since deeper
    // annotations mean the new variable. With a skolem for a, `forall a. a -> a` is left alone,
    // while `a -> b` gets the skolem.
    return leadingQuantifierBinds(annotation, name_) ? node : children(skolemizeOwnTypes(node));
  }

  template <class Tree>
  Tree skolemizeOwnTypes(Tree node) {
    return *mapOwnTypes(node, [&](Type type) { return replaceTypeVars(name_, skolem_, type); });
  }

  Type skolem_;
  Symbol name_;
};

class EscapeFinder final : public Visitor {
 public:
  void expr(Expr node) override {
    checkStack();
    // Ends the search once an escape is found, and skips subtrees that are not marked as holding a
    // skolem.
    if (escape_ || !node.has(Trait::Skolem)) return;
    if (const auto* positioned = node.as<PositionedValue>()) {
      ScopedValue position(position_, &positioned->span);
      expr(positioned->expr);
    } else if (const auto* typed = node.as<TypedValue>()) {
      ScopesInForce::Scope scope(inForce_);
      // Has to come before the skolems are examined: an annotation may mention skolems of its own
      // leading quantifiers, and so may everything below it until `scope` ends.
      enterScopes(typed->type);
      visitEach<Skolem>(typed->type, [&](const Skolem& skolem) { examine(skolem, node); });
      expr(typed->expr);
    } else {
      children(node);
    }
  }

  // Patterns are left out of the search.
  void binder(Binder) override {}

  Result<> outcome() const { return escape_ ? fail(*escape_) : Result<>(); }

 private:
  using ScopesInForce = ScopedMap<int64_t, std::monostate>;

  void enterScopes(Type type) {
    for (; type.is<ForAll>(); type = type.get<ForAll>().body) {
      // A quantifier that has no scope yet brings nothing into force.
      if (std::optional<SkolemScope> scope = type.get<ForAll>().scope) inForce_.bind(scope->runSkolemScope, {});
    }
  }

  void examine(const Skolem& skolem, Expr typed) {
    // The visit goes on through the rest of the type after an escape, so this test keeps the first
    // one from being overwritten.
    if (escape_ || inForce_.contains(skolem.scope.runSkolemScope)) return;
    EscapedSkolem body{skolem.name, nonEmptySpan(skolem.ann), typed.get<TypedValue>().type};
    escape_ = addHint(ErrorInExpression{typed}, errorMessage(body));
    if (position_ != nullptr) escape_ = addHint(positionedError(*position_), *escape_);
  }

  ScopesInForce inForce_;
  const SourceSpan* position_ = nullptr;
  std::optional<ErrorMessage> escape_;
};

}  // namespace

Type introduceSkolemScope(CheckState& state, Type type) {
  return rewriteEach<ForAll>(type, [&](Type node) -> Type {
    ForAll quantifier = node.get<ForAll>();
    // An existing scope is kept, because skolems already made from it are recognised by its
    // number. A second pass therefore changes nothing.
    if (quantifier.scope) return node;
    quantifier.scope = newSkolemScope(state);
    return quantifier;
  });
}

Type skolemize(CheckState& state, const ForAll& quantifier, const SourceAnn& ann, int64_t number) {
  // A new scope goes into the skolem alone, not into the quantifier passed in. If the annotation
  // is to be recognised as its scope later, introduceSkolemScope must have run on it first.
  SkolemScope scope = quantifier.scope ? *quantifier.scope : newSkolemScope(state);
  return replaceTypeVars(quantifier.name, Skolem{ann, quantifier.name, number, scope}, quantifier.body);
}

Expr skolemizeTypesInValue(Type skolem, Expr value) { return *AnnotationSkolemizer(skolem).expr(value); }

Type unskolemizeSignature(Type type, const TypedValue& checked) {
  if (!type.contains<Skolem>()) return type;
  // Checking against a quantifier gives a value annotated with it, and the scope of its skolem.
  std::vector<std::pair<int64_t, Symbol>> checkedScopes;
  // For `forall a. forall b. t` the value is wrapped twice, which gives the scope of a and then
  // that of b. The first wrapper without a scoped quantifier ends the run.
  for (const TypedValue* typed = &checked; typed != nullptr; typed = typed->expr.as<TypedValue>()) {
    const auto* quantifier = typed->type.as<ForAll>();
    if (quantifier == nullptr || !quantifier->scope) break;
    checkedScopes.emplace_back(quantifier->scope->runSkolemScope, quantifier->name);
  }
  Type body = type;
  while (body.is<ForAll>()) body = body.get<ForAll>().body;
  // Where a quantifier below the leading ones binds the name again, the variable would mean another: such a skolem
  // stays.
  absl::flat_hash_set<Symbol> rebound;
  visitEach<ForAll>(body, [&](const ForAll& quantifier) { rebound.insert(quantifier.name); });
  absl::flat_hash_map<int64_t, Symbol> variables;
  for (auto scope = checkedScopes.begin(); scope != checkedScopes.end(); ++scope) {
    // Of two leading quantifiers with the same name, the inner one hides the outer. With scopes 1
    // and 2 both for a, the variable would mean the second, so skolems of scope 1 stay.
    bool boundAgain =
        std::any_of(scope + 1, checkedScopes.end(), [&](const auto& later) { return later.second == scope->second; });
    if (!boundAgain && !rebound.contains(scope->second)) variables.emplace(*scope);
  }
  if (variables.empty()) return type;

  return rewriteEach<Skolem>(type, [&](Type node) {
    const Skolem& skolem = node.get<Skolem>();
    auto variable = variables.find(skolem.scope.runSkolemScope);
    // Scope and name must both match; any other skolem is left in the type.
    return variable != variables.end() && variable->second == skolem.name ? srcTypeVar(skolem.name) : node;
  });
}

Result<> skolemEscapeCheck(const TypedValue& value) {
  // A value whose annotation is not marked for checking passes without a search.
  if (!value.check) return {};
  EscapeFinder finder;
  finder.expr(value);
  return finder.outcome();
}

}  // namespace orvanta
