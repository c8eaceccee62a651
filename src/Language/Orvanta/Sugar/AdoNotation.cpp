/*
 * Replaces each `ado` block in a declaration by ordinary applications. A `Block` collects the
 * function and its arguments while it walks the statements backwards, then applies the one to the
 * others in source order. For example, `x <- a` and `y <- b` with the result `r` become `apply
 * (map (\x -> \y -> r) a) b`.
 */
#include "Language/Orvanta/Sugar/AdoNotation.h"

#include <ranges>

#include "Language/Orvanta/AST/Traversals.h"

namespace orvanta {
namespace {

// A block is a function applied to the expressions of its statements, both built from the last statement to the first.
// Those expressions stand outside the function, so none of them sees a name that the block binds.
class Block {
 public:
  Block(Supply& supply, const Ado& ado, SourceSpan position) : supply_(supply), ado_(ado), position_(position) {}

  Expr desugar() {
    for (DoNotationElement statement : std::views::reverse(ado_.statements)) prepend(statement, position_);
    // A block without statements, or with only `let` statements, has no argument to map over, so
    // its result is just lifted with `pure`.
    if (arguments_.empty()) return call("pure"_sym, function_);
    Expr applied = App{call("map"_sym, function_), arguments_.back()};
    // The last element belongs to the earliest statement still unapplied, so popping from the back
    // restores source order.
    for (arguments_.pop_back(); !arguments_.empty(); arguments_.pop_back())
      applied = App{call("apply"_sym, applied), arguments_.back()};
    return applied;
  }

 private:
  void prepend(DoNotationElement statement, SourceSpan position) {
    statement.match(
        [&](const DoNotationValue& value) {
          // The value is still passed to the function, which must take a parameter for it and
          // ignore it; otherwise the later arguments would meet the wrong binders.
          function_ = Abs{NullBinder{}, function_};
          arguments_.push_back(value.expr);
        },
        [&](const DoNotationBind& bound) {
          function_ = abstract(bound.binder, position);
          arguments_.push_back(bound.expr);
        },
        [&](const DoNotationLet& let) { function_ = Let{WhereProvenance::FromLet, let.declarations, function_}; },
        [&](const PositionedDoNotationElement& positioned) {
          prepend(positioned.statement, positioned.span);
          Expr& first = arguments_.empty() ? function_ : arguments_.back();
          first = PositionedValue{positioned.span, positioned.comments, first};
        });
  }

  // A plain variable can be the parameter itself. Other binders need a fresh parameter and a
  // `case` on it, which uses up a number of the supply.
  Expr abstract(Binder binder, SourceSpan position) {
    if (binder.is<VarBinder>()) return Abs{binder, function_};
    return caseLambda(position, supply_.freshIdent(), binder, function_);
  }

  // The function takes the block's qualifier, so a block qualified with `M` calls `M.map` and
  // `M.apply`.
  Expr call(Symbol function, Expr argument) const {
    return App{Var{position_, {ado_.qualifier, Ident(function)}}, argument};
  }

  Supply& supply_;
  const Ado& ado_;
  SourceSpan position_;
  Expr function_ = ado_.result;
  std::vector<Expr> arguments_;  // the last one first
};

}  // namespace

Declaration desugarAdo(Supply& supply, Declaration declaration) {
  // Blocks get the span of the whole declaration; a positioned statement passes its own narrower
  // span on to its binder.
  SourceSpan position = declSourceSpan(declaration);
  auto rewriteAdoBlock = [&](Expr expr) {
    return expr.is<Ado>() ? Block(supply, expr.get<Ado>(), position).desugar() : expr;
  };
  return everywhereOnValues(declaration, {.expr = rewriteAdoBlock, .only = Trait::Notation});
}

}  // namespace orvanta
