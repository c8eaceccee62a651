/*
 * Splits a `let` at its pattern bindings, working from the last declaration to the first. With a
 * pattern in the middle, `let a = 1; P x = e; b = x in r` becomes `let a = 1 in case e of P x ->
 * let b = x in r`.
 */
#include "Language/Orvanta/Sugar/LetPattern.h"

#include "Language/Orvanta/AST/Traversals.h"

namespace orvanta {
namespace {

Expr splitAtPatterns(Expr expr) {
  const auto* let = expr.as<Let>();
  if (let == nullptr) return expr;

  List<Declaration> pending = let->declarations;
  Expr body = let->body;
  // Reads `body` anew at each call, so a run is wrapped around everything built so far.
  auto wrap = [&](List<Declaration> run) -> Expr { return run.empty() ? body : Let{let->provenance, run, body}; };
  for (size_t i = pending.size(); i-- > 0;) {
    if (const auto* bound = pending[i].as<BoundValueDeclaration>()) {
      Expr match = singleCase(bound->expr, bound->binder, wrap(pending.drop(i + 1)));
      body = PositionedValue{bound->ann.span, bound->ann.comments, match};
      pending = pending.take(i);
    }
  }
  // Without a pattern binding the original expression is returned; an empty `let` is reduced to
  // its body.
  return same(body, let->body) && !pending.empty() ? expr : wrap(pending);
}

}  // namespace

Declaration desugarLetPattern(Declaration declaration) {
  return everywhereOnValues(declaration, {.expr = splitAtPatterns, .only = Trait::Let});
}

}  // namespace orvanta
