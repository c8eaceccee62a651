#include "Language/Orvanta/AST/Expressions.h"

namespace orvanta {

Expr stripPositions(Expr expr) {
  while (const auto* positioned = expr.as<PositionedValue>()) expr = positioned->expr;
  return expr;
}

bool isTrueExpr(Expr expr) {
  return expr.match(
      [](const Literal& literal) {
        const auto* boolean = literal.literal.as<BooleanLiteral>();
        return boolean != nullptr && boolean->value;
      },
      [](const Var& var) {
        const auto& [module, name] = var.name;
        return name == Ident("otherwise"_sym) &&
               (module == ModuleName("Prelude"_sym) || module == ModuleName("Data.Boolean"_sym));
      },
      [](const TypedValue& typed) { return isTrueExpr(typed.expr); },
      [](const PositionedValue& positioned) { return isTrueExpr(positioned.expr); }, [](const auto&) { return false; });
}

}  // namespace orvanta
