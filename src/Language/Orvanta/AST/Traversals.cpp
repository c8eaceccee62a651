/*
 * Implements the walks over declarations, expressions, binders and the parts between them. The
 * `children` methods of `Visitor` and `Rewriter` take a node apart and pass each nested node to
 * the virtual method for its kind, which decides whether to go deeper by calling `children` again.
 * The step-driven walks are built on this pair, and the type passes at the end are built on those
 * walks. Trait summaries, gathered here from the handles of nested expressions, let a walk with
 * `only` set pass over whole subtrees. Rewrites stop at their first failure and return it in place
 * of the tree.
 */
#include "Language/Orvanta/AST/Traversals.h"

#include <cstring>

#include <absl/container/flat_hash_map.h>

namespace orvanta {
namespace {

// The parts that a walk hands to a method of its own.
template <class Part>
constexpr bool kIsFamily = boost::mp11::mp_contains<
    boost::mp11::mp_list<Declaration, Expr, Binder, CaseAlternative, GuardedExpr, DoNotationElement>, Part>::value;

// The parts that a walk goes through on its way to those.
template <class Part>
constexpr bool kIsPassage =
    holdsAnyOf<Part, Declaration, Expr, Binder, CaseAlternative, GuardedExpr, DoNotationElement, Guard, PathNode,
               Binding, TypeInstanceBody, ExplicitInstance, LiteralOf<Expr>, LiteralOf<Binder>>() ||
    Declaration::kHas<Part> || Expr::kHas<Part> || Binder::kHas<Part> || DoNotationElement::kHas<Part> ||
    Guard::kHas<Part> || PathNode::kHas<Part> || LiteralOf<Expr>::kHas<Part> || LiteralOf<Binder>::kHas<Part>;

// These overloads pick the method by the static type of the part, and serve visitors and rewriters
// alike.
auto enter(auto& walk, Declaration node) { return walk.declaration(node); }
auto enter(auto& walk, Expr node) { return walk.expr(node); }
auto enter(auto& walk, Binder node) { return walk.binder(node); }
auto enter(auto& walk, const CaseAlternative& node) { return walk.alternative(node); }
auto enter(auto& walk, const GuardedExpr& node) { return walk.guarded(node); }
auto enter(auto& walk, DoNotationElement node) { return walk.statement(node); }

// The families are handles or a few lists and handles, so the same bytes mean the same nodes.
template <class Part>
bool identical(const Part& a, const Part& b) {
  // Padding could differ between equal values and spoil a comparison of bytes, so a type that has
  // any is rejected at compile time.
  static_assert(std::has_unique_object_representations_v<Part>);
  return std::memcmp(&a, &b, sizeof(Part)) == 0;
}

// Stops at the first node of a family on each path, since going below it is up to the visitor's
// own method. Parts that are neither family nor passage, such as types and spans, are ignored.
struct ChildVisitor {
  Visitor& visitor;

  template <class Part>
  void operator()(const Part& part) const {
    if constexpr (kIsFamily<Part>)
      enter(visitor, part);
    else if constexpr (kIsPassage<Part>)
      visitParts(part, *this);
  }
};

// Does not descend into an expression, whose handle already sums up its whole tree. Binders are
// left out, so `Trait::Type` says nothing of a type that occurs only in a pattern.
struct Summariser {
  uint8_t summary = 0;

  template <class Part>
  void operator()(const Part& part) {
    if constexpr (std::is_same_v<Part, Expr>)
      summary |= part.summary();
    else if constexpr (std::is_same_v<Part, TypeDeclaration>)
      summary |= bitIf(true, Trait::Type);
    else if constexpr (kIsPassage<Part> && !holdsAnyOf<Part, Binder>())
      visitParts(part, *this);
  }
};

// The trait can sit anywhere below the node, so a wanted node need not have it itself; an unwanted
// one is skipped with everything under it.
bool isWanted(Expr node, std::optional<Trait> only) { return !only || node.has(*only); }

// Puts results in the place of parts, up to the first failure.
class Replacer {
 public:
  // Returns whether the part changed. After a failure the remaining parts are left alone and
  // `rewrite` is not called again, so the first error is the one reported.
  template <class Part>
  bool replace(Part& part, auto&& rewrite) {
    if (failure_) return false;
    Result<Part> result = rewrite(part);
    if (!result) failure_ = result.error();
    return result && !identical(std::exchange(part, *result), *result);
  }

  template <class Tree>
  Result<Tree> outcome(const Tree& tree) const {
    // The tree may be partly updated at this point, so a failure takes precedence over it.
    if (failure_) return Failure(*failure_);
    return tree;
  }

 private:
  std::optional<MultipleErrors> failure_;
};

// Takes the same paths as `ChildVisitor`, but puts what the rewriter returns in the place of each
// nested node.
struct ChildUpdater : Replacer {
  Rewriter& rewriter;

  template <class Part>
  bool operator()(Part& part) {
    if constexpr (kIsFamily<Part>)
      return replace(part, [&](const Part& child) { return enter(rewriter, child); });
    else if constexpr (kIsPassage<Part>)
      return updateParts(part, *this);
    else
      return false;
  }
};

template <class Tree>
Result<Tree> rewriteChildren(Rewriter& rewriter, Tree node) {
  ChildUpdater updater{{}, rewriter};
  updateParts(node, updater);
  return updater.outcome(node);
}

// Reaches the types that belong to the node itself, including those in its constraints and data
// constructors. Nested declarations, expressions and binders are not entered: for a `TypedValue`
// around another one, only the outer type is rewritten.
struct OwnTypeUpdater : Replacer {
  FunctionRef<Result<Type>(Type)> rewrite;

  template <class Part>
  bool operator()(Part& part) {
    constexpr bool kIsAlternative = Declaration::kHas<Part> || Expr::kHas<Part> || Binder::kHas<Part>;
    if constexpr (std::is_same_v<Part, Type>)
      return replace(part, rewrite);
    else if constexpr (kIsAlternative || holdsAnyOf<Part, Type, Constraint, DataConstructorDeclaration>())
      return updateParts(part, *this);
    else
      return false;
  }
};

class PreOrder final : public Visitor {
 public:
  explicit PreOrder(const VisitSteps& steps) : steps_(steps) {}

  void declaration(Declaration node) override { walk(node, steps_.declaration); }
  void expr(Expr node) override {
    if (isWanted(node, steps_.only)) walk(node, steps_.expr);
  }
  void binder(Binder node) override {
    // Without a binder step, patterns are not walked at all.
    if (steps_.binder) walk(node, steps_.binder);
  }
  void statement(DoNotationElement node) override { walk(node, steps_.statement); }

 private:
  void walk(auto node, const auto& step) {
    if (step) (*step)(node);
    children(node);
  }

  const VisitSteps& steps_;
};

// The `isLeaf` overloads matter to the top-down rewrite only, which treats leaves differently from
// nodes with children.
bool isLeaf(Declaration node) {
  return !node.is<DataBindingGroupDeclaration, ValueDeclaration, BoundValueDeclaration, BindingGroupDeclaration,
                  TypeClassDeclaration, TypeInstanceDeclaration>();
}
// `Literal` is not in the list, so even a constant counts as a node with children.
bool isLeaf(Expr node) {
  return node.is<Var, Op, Constructor, TypeClassDictionary, TypeClassDictionaryAccessor, DeferredDictionary,
                 AnonymousArgument, Hole>();
}
bool isLeaf(Binder node) { return node.is<NullBinder, VarBinder, OpBinder>(); }

enum class Direction { BottomUp, TopDown };

template <Direction Order>
class StepRewriter final : public Rewriter {
 public:
  explicit StepRewriter(const RewriteSteps& steps) : steps_(steps) {}

  Result<Declaration> declaration(Declaration node) override { return walk(node, steps_.declaration); }
  // The filter looks at the node as it was before its rewrite, and a node that it rejects comes
  // back unchanged.
  Result<Expr> expr(Expr node) override { return isWanted(node, steps_.only) ? walk(node, steps_.expr) : node; }
  Result<Binder> binder(Binder node) override { return steps_.binder ? walk(node, steps_.binder) : node; }

 private:
  template <class Tree>
  Result<Tree> walk(Tree node, const Step<Result<Tree>(Tree)>& step) {
    if (!step) return children(node);
    if constexpr (Order == Direction::BottomUp) {
      // The step sees children that are already rewritten, and what it returns is not walked
      // again.
      return (*step)(TRY(children(node)));
    } else {
      // The walk goes on into the children of the step's result, not those of the original node. A
      // result that is a leaf goes through the step a second time: a step that turns `a` into `b`
      // and `b` into `c` takes the variable `a` to `c`.
      node = TRY((*step)(node));
      return isLeaf(node) ? (*step)(node) : children(node);
    }
  }

  const RewriteSteps& steps_;
};

// Placeholders share the tails of their givens, and so do the results.
class GivensRewriter {
 public:
  using Givens = Chain<NamedDictionaryInScope>;

  explicit GivensRewriter(FunctionRef<Type(Type)> rewrite) : rewrite_(rewrite) {}

  // Each distinct tail is rewritten once and looked up by identity afterwards. If `a, t` and `b,
  // t` share the tail `t`, the second chain rewrites only `b` and reuses the new `t`. This relies
  // on `rewrite` giving the same answer for the same type.
  Givens operator()(Givens givens) {
    if (givens.empty()) return givens;
    if (auto known = done_.find(givens.identity()); known != done_.end()) return known->second;
    // The recursion goes as deep as the chain is long.
    checkStack();
    NamedDictionaryInScope first = givens.front();
    first.tcdInstanceTypes = first.tcdInstanceTypes.map(rewrite_);
    Givens rewritten = (*this)(givens.rest()).prepend(first);
    done_.emplace(givens.identity(), rewritten);
    return rewritten;
  }

 private:
  FunctionRef<Type(Type)> rewrite_;
  absl::flat_hash_map<const void*, Givens> done_;
};

}  // namespace

template <class Part>
uint8_t summaryOfPart(const Part& part) {
  Summariser summariser;
  summariser(part);
  return summariser.summary;
}

// These are the part types that `summaryOf` passes on from the alternatives of `Expr`. A new
// alternative that holds expressions in another type of part needs its own line here, or the
// program does not link.
template uint8_t summaryOfPart(const List<Expr>&);
template uint8_t summaryOfPart(const List<std::pair<OVString, Expr>>&);
template uint8_t summaryOfPart(const LiteralOf<Expr>&);
template uint8_t summaryOfPart(const PathTree&);
template uint8_t summaryOfPart(const List<CaseAlternative>&);
template uint8_t summaryOfPart(const List<Declaration>&);
template uint8_t summaryOfPart(const List<DoNotationElement>&);

void Visitor::children(Declaration node) { visitParts(node, ChildVisitor{*this}); }
void Visitor::children(Expr node) { visitParts(node, ChildVisitor{*this}); }
void Visitor::children(Binder node) { visitParts(node, ChildVisitor{*this}); }
void Visitor::children(const CaseAlternative& node) { visitParts(node, ChildVisitor{*this}); }
void Visitor::children(const GuardedExpr& node) { visitParts(node, ChildVisitor{*this}); }
void Visitor::children(DoNotationElement node) { visitParts(node, ChildVisitor{*this}); }

Result<Declaration> Rewriter::children(Declaration node) { return rewriteChildren(*this, node); }
Result<Expr> Rewriter::children(Expr node) { return rewriteChildren(*this, node); }
Result<Binder> Rewriter::children(Binder node) { return rewriteChildren(*this, node); }
Result<CaseAlternative> Rewriter::children(const CaseAlternative& node) { return rewriteChildren(*this, node); }
Result<GuardedExpr> Rewriter::children(const GuardedExpr& node) { return rewriteChildren(*this, node); }
Result<DoNotationElement> Rewriter::children(DoNotationElement node) { return rewriteChildren(*this, node); }

template <class Tree>
void everythingOnValues(Tree tree, const VisitSteps& steps) {
  PreOrder visitor(steps);
  enter(visitor, tree);
}

template <class Tree>
Result<Tree> everywhereOnValuesM(Tree tree, const RewriteSteps& steps) {
  StepRewriter<Direction::BottomUp> rewriter(steps);
  return enter(rewriter, tree);
}

template <class Tree>
Result<Tree> everywhereOnValuesTopDownM(Tree tree, const RewriteSteps& steps) {
  StepRewriter<Direction::TopDown> rewriter(steps);
  return enter(rewriter, tree);
}

// Works on one node without walking the tree; callers combine it with a walk to reach the nodes
// below.
template <class Tree>
Result<Tree> mapOwnTypes(Tree node, FunctionRef<Result<Type>(Type)> rewrite) {
  OwnTypeUpdater updater{{}, rewrite};
  updateParts(node, updater);
  return updater.outcome(node);
}

// The templates are defined in this source file, so callers can use them only with the tree types
// listed below.
#define INSTANTIATE_WALKS(Tree)                                                \
  template void everythingOnValues(Tree, const VisitSteps&);                   \
  template Result<Tree> everywhereOnValuesM(Tree, const RewriteSteps&);        \
  template Result<Tree> everywhereOnValuesTopDownM(Tree, const RewriteSteps&); \
  template Result<Tree> mapOwnTypes(Tree, FunctionRef<Result<Type>(Type)>)
INSTANTIATE_WALKS(Declaration);
INSTANTIATE_WALKS(Expr);
INSTANTIATE_WALKS(Binder);

// Uses the rewriting function as a visitor: each type is returned as it came, and the resulting
// node is dropped. There is no binder step, so types in patterns are not passed to `visit`.
void accumTypes(Declaration declaration, FunctionRef<void(Type)> visit) {
  auto visitOwnTypes = [&](auto node) {
    mapOwnTypes(node, [&](Type type) {
      visit(type);
      return type;
    });
  };
  everythingOnValues(declaration, {.declaration = visitOwnTypes, .expr = visitOwnTypes, .only = Trait::Type});
}

Expr overTypes(Expr expr, FunctionRef<Type(Type)> rewrite) {
  // One rewriter serves the whole walk, so that placeholders in different places keep sharing the
  // tails of their givens.
  GivensRewriter rewriteGivens(rewrite);
  auto step = [&](Expr node) -> Expr {
    // The filter also lets through the ancestors of a typed node, so the step has to check the
    // kind itself.
    if (!node.is<TypedValue, TypeClassDictionary>()) return node;
    // `rewrite` returns a plain `Type` and cannot fail, so the result is read without a check.
    node = *mapOwnTypes(node, rewrite);
    if (!node.is<TypeClassDictionary>()) return node;
    TypeClassDictionary placeholder = node.get<TypeClassDictionary>();
    // `mapOwnTypes` covers the constraint but does not enter the chain of givens, which is
    // rewritten here.
    placeholder.givens = rewriteGivens(placeholder.givens);
    return placeholder;
  };
  return everywhereOnValues(expr, {.expr = step, .only = Trait::Type});
}

}  // namespace orvanta
