/*
 * Turns the evidence of a chosen dictionary into an expression, applying it to the dictionaries of
 * its subgoals and then walking from it to the wanted superclass.
 */
#include "Language/Orvanta/TypeChecker/Entailment/Evidence.h"

#include <ranges>

#include "Language/Orvanta/Constants.h"

namespace orvanta {
namespace {

Expr primUndefined() { return Var{NullSourceSpan, constants::undefined}; }
Expr constantFunction(Expr result) { return lambda(NullSourceSpan, Ident::unused(), result); }

Expr evidenceExpression(const Evidence& evidence, List<Expr> subgoalDictionaries) {
  return evidence.match<Expr>(
      [&](const NamedInstance& instance) { return applyTo(Var{NullSourceSpan, instance.name}, subgoalDictionaries); },
      [](const IsSymbolInstance& instance) {
        Expr reflect = constantFunction(Literal{NullSourceSpan, StringLiteral{instance.symbol}});
        ObjectLiteral<Expr> members{{{mkString("reflectSymbol"_sym), reflect}}};
        return TypeClassDictionaryConstructorApp{constants::IsSymbol, Literal{NullSourceSpan, members}};
      },
      [&](const auto&) {
        Expr nothing = primUndefined();
        // The value stays undefined, but each subgoal's dictionary is passed to a function that
        // ignores it and so still occurs in the expression.
        for (Expr dictionary : subgoalDictionaries) nothing = App{constantFunction(nothing), dictionary};
        return Unused{nothing};
      });
}

}  // namespace

Expr solvedDictionaryExpression(const EvidenceDictionaryInScope& dictionary, List<Expr> subgoalDictionaries,
                                bool classIsEmpty) {
  Expr expr = evidenceExpression(dictionary.tcdValue, subgoalDictionaries);
  // The path is walked from its last step to its first. Each superclass member is a function,
  // hence the application to a dummy argument.
  for (const auto& [superclass, position] : std::views::reverse(dictionary.tcdPath))
    expr = App{Accessor{mkString(superclassName(superclass, position)), expr}, primUndefined()};
  return classIsEmpty ? Unused{expr} : expr;
}

}  // namespace orvanta
