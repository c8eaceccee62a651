/*
 * Replaces unary minus nodes by an application of the local name `negate`, placed at the span of
 * the minus, so `-x` becomes `negate x`.
 */
#include "Language/Orvanta/AST/Traversals.h"
#include "Language/Orvanta/Sugar/Operators.h"

namespace orvanta {

Declaration desugarSignedLiterals(Declaration declaration) {
  auto callNegate = [](Expr expr) -> Expr {
    const auto* minus = expr.as<UnaryMinus>();
    return minus != nullptr ? App{localVar(minus->span, Ident("negate"_sym)), minus->operand} : expr;
  };
  return everywhereOnValues(declaration, {.expr = callNegate, .only = Trait::Notation});
}

}  // namespace orvanta
