#pragma once

// Walks over the surface tree. Children always come in field order, which fixes the numbers of generated names and
// which error is met first. Types are not entered, nor are the hints of a `TypeClassDictionary` and the dictionary of a
// `NewtypeInstanceWithDictionary`. A rewrite returns the very node it was given when nothing in it changed.

#include <optional>

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Result.h"
#include "Support/FunctionRef.h"

namespace orvanta {

/// The base of a walk that reads. An override does its work, and calls `children` if and when it wants to go deeper.
class Visitor {
 public:
  virtual ~Visitor() = default;

  virtual void declaration(Declaration node) { children(node); }
  virtual void expr(Expr node) { children(node); }
  virtual void binder(Binder node) { children(node); }
  virtual void alternative(const CaseAlternative& node) { children(node); }
  virtual void guarded(const GuardedExpr& node) { children(node); }
  virtual void statement(DoNotationElement node) { children(node); }

  void children(Declaration node);
  void children(Expr node);
  void children(Binder node);
  void children(const CaseAlternative& node);
  void children(const GuardedExpr& node);
  void children(DoNotationElement node);
};

/// The base of a walk that rewrites, used like `Visitor`. The first failure ends the walk.
class Rewriter {
 public:
  virtual ~Rewriter() = default;

  virtual Result<Declaration> declaration(Declaration node) { return children(node); }
  virtual Result<Expr> expr(Expr node) { return children(node); }
  virtual Result<Binder> binder(Binder node) { return children(node); }
  virtual Result<CaseAlternative> alternative(const CaseAlternative& node) { return children(node); }
  virtual Result<GuardedExpr> guarded(const GuardedExpr& node) { return children(node); }
  virtual Result<DoNotationElement> statement(DoNotationElement node) { return children(node); }

  Result<Declaration> children(Declaration node);
  Result<Expr> children(Expr node);
  Result<Binder> children(Binder node);
  Result<CaseAlternative> children(const CaseAlternative& node);
  Result<GuardedExpr> children(const GuardedExpr& node);
  Result<DoNotationElement> children(DoNotationElement node);
};

// The common walks need no class. They take callbacks by name, as in `everywhereOnValues(tree, {.expr = step})`, and
// their `Tree` is a `Declaration`, an `Expr` or a `Binder`. With `only`, they do not enter an expression that lacks
// that trait.

template <class Signature>
using Step = std::optional<FunctionRef<Signature>>;

struct VisitSteps {
  Step<void(Declaration)> declaration;
  Step<void(Expr)> expr;
  Step<void(Binder)> binder;
  Step<void(DoNotationElement)> statement;
  std::optional<Trait> only;
};

struct RewriteSteps {
  Step<Result<Declaration>(Declaration)> declaration;
  Step<Result<Expr>(Expr)> expr;
  Step<Result<Binder>(Binder)> binder;
  std::optional<Trait> only;
};

/// Visits every node, each before its children.
template <class Tree>
void everythingOnValues(Tree tree, const VisitSteps& steps);

/// Rewrites every node, each after its children. What a step returns is not walked.
template <class Tree>
Result<Tree> everywhereOnValuesM(Tree tree, const RewriteSteps& steps);

/// The same for steps that cannot fail.
template <class Tree>
Tree everywhereOnValues(Tree tree, const RewriteSteps& steps) {
  return everywhereOnValuesM(tree, steps).value();
}

/// Rewrites a node, then the children of the result. A result of a kind that has no children is rewritten a second and
/// last time.
template <class Tree>
Result<Tree> everywhereOnValuesTopDownM(Tree tree, const RewriteSteps& steps);

/// Rewrites the types that the node itself holds, such as a signature's or a constraint's arguments, but not those of
/// the nodes below it.
template <class Tree>
Result<Tree> mapOwnTypes(Tree node, FunctionRef<Result<Type>(Type)> rewrite);

/// Visits the types of all declarations and expressions in the tree, a node's own before those below it.
void accumTypes(Declaration declaration, FunctionRef<void(Type)> visit);

/// Rewrites the type of every `TypedValue`, and the constraint and the givens of every `TypeClassDictionary`.
Expr overTypes(Expr expr, FunctionRef<Type(Type)> rewrite);

}  // namespace orvanta
