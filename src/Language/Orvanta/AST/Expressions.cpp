/*
 * Builds nested lambdas and looks through position and type wrappers, so that a test such as
 * `isTrueExpr` sees the expression beneath them.
 */
#include "Language/Orvanta/AST/Expressions.h"

#include <ranges>

namespace orvanta {

Expr lambdas(SourceSpan span, List<Ident> parameters, Expr body) {
  // Wrapping starts from the last parameter: `x, y` gives `\x -> \y -> body`, and an empty list
  // gives `body` itself.
  for (Ident parameter : std::views::reverse(parameters)) body = lambda(span, parameter, body);
  return body;
}

Expr stripPositions(Expr expr) {
  while (const auto* positioned = expr.as<PositionedValue>()) expr = positioned->expr;
  return expr;
}

Expr stripAnnotations(Expr expr) {
  // The two kinds of wrapper can alternate, so positions are stripped again below each type
  // annotation.
  for (expr = stripPositions(expr); expr.is<TypedValue>();) expr = stripPositions(expr.get<TypedValue>().expr);
  return expr;
}

bool isTrueExpr(Expr expr) {
  return stripAnnotations(expr).match(
      [](const Literal& literal) {
        const auto* boolean = literal.literal.as<BooleanLiteral>();
        return boolean != nullptr && boolean->value;
      },
      [](const Var& var) {
        const auto& [module, name] = var.name;
        return name == Ident("otherwise"_sym) &&
               (module == ModuleName("Prelude"_sym) || module == ModuleName("Data.Boolean"_sym));
      },
      [](const auto&) { return false; });
}

}  // namespace orvanta
