/*
 * Checks an expression against a known type and rebuilds it with annotations, dictionary lambdas
 * and whatever wrapping subsumption asks for. `check` records a hint and hands over to
 * `checkWithoutHint`, where a quantifier, a constraint or an unknown in the expected type decides
 * first, and the form of the expression only after that. The rules recurse through `check` for
 * subexpressions, and fall back on inference followed by subsumption where none fits. They share
 * the substitution in the state, which keeps what it learns, while local names, givens and hints
 * are set by guards for the length of a step.
 */
#include "Language/Orvanta/TypeChecker/Check.h"

#include "Language/Orvanta/TypeChecker/Annotations.h"
#include "Language/Orvanta/TypeChecker/Bindings.h"
#include "Language/Orvanta/TypeChecker/Cases.h"
#include "Language/Orvanta/TypeChecker/Entailment.h"
#include "Language/Orvanta/TypeChecker/Infer.h"
#include "Language/Orvanta/TypeChecker/Lookup.h"
#include "Language/Orvanta/TypeChecker/Patterns.h"
#include "Language/Orvanta/TypeChecker/Records.h"
#include "Language/Orvanta/TypeChecker/ScalarTypes.h"
#include "Language/Orvanta/TypeChecker/Skolems.h"
#include "Language/Orvanta/TypeChecker/Subsumption.h"
#include "Language/Orvanta/TypeChecker/Unify.h"

namespace orvanta {
namespace {

// Enters the rules without another `ErrorCheckingType` hint, for steps where the hint that `check`
// has pushed still describes what is being checked.
Result<TypedValue> checkWithoutHint(CheckState& state, Expr expr, Type expected);

// The rules that the expected type chooses.

Result<TypedValue> checkQuantified(CheckState& state, Expr expr, ForAll quantifier) {
  // The quantifier is a copy, so the new scope shows only in the skolem and in the type of the
  // result, and the two agree on it.
  quantifier.scope = newSkolemScope(state);
  const auto* positioned = expr.as<PositionedValue>();
  SourceAnn boundAt = positioned != nullptr ? SourceAnn{positioned->span, positioned->comments} : NullSourceAnn;
  Type skolem = Skolem{boundAt, quantifier.name, newSkolemConstant(state), *quantifier.scope};
  Type body = replaceTypeVars(quantifier.name, skolem, quantifier.body);
  // For `forall a. a -> a` the body is checked at `s -> s`, where `s` is the new skolem.
  // Annotations inside the expression that mention `a` have to mean the same `s`, so they are
  // rewritten before the check. The result still has the quantified type.
  return TypedValue{true, TRY(check(state, skolemizeTypesInValue(skolem, expr), body)), quantifier};
}

Result<TypedValue> checkConstrained(CheckState& state, Expr expr, Type expected) {
  const auto& [_, constraint, body] = expected.get<ConstrainedType>();
  Ident dictionary = freshDictionaryName(state.supply, constraint);
  auto added = newDictionaries(state.environment, dictionary, constraint);
  // Placeholders capture `state.givens` when they are made, so the new dictionaries must be in
  // place before the body is checked. The guard takes them away again afterwards.
  ScopedValue givens(state.givens, Chain<NamedDictionaryInScope>::copyOf(added, state.givens));
  LocalNames::Scope scope(state.names);
  // The body ends up under the dictionary lambda, so it may use names of the enclosing binding
  // group that are not visible yet.
  state.names.makeBindingGroupVisible();
  return TypedValue{true, lambda(NullSourceSpan, dictionary, TRY(check(state, expr, body))), expected};
}

// Instantiating first keeps an unknown from standing for a polymorphic type.
Result<TypedValue> checkAgainstUnknown(CheckState& state, Expr expr, Type unknown) {
  TypedValue value = instantiateAnnotated(state, TRY(infer(state, expr)));
  TRY(unifyTypes(state, value.type, unknown));
  // Keeps the inferred type and not the unknown; after the unification both stand for the same
  // type.
  return value;
}

// Subsumption decides whether the value may stand where `expected` is wanted, and returns the
// change that its expression needs for that. The change must be applied, or the expression would
// not fit the type it is given here.
Result<TypedValue> useAt(CheckState& state, const TypedValue& value, Type expected) {
  Elaboration elaborate = TRY(subsumes(state, value.type, expected));
  return TypedValue{true, elaborate(value.expr), expected};
}

// For an expression that has no rule of its own at this type.
Result<TypedValue> checkByInference(CheckState& state, Expr expr, Type expected) {
  // The kind is checked and then set aside, so that the rules can see the shape of the type
  // beneath it. The result keeps the kinded type.
  if (const auto* kinded = expected.as<KindedType>()) {
    TRY(requireKindType(kinded->type, kinded->kind));
    return TypedValue{true, TRY(checkWithoutHint(state, expr, kinded->type)), expected};
  }
  // Goes back to the rules instead of inferring, since the expression inside the position may well
  // have a rule of its own.
  if (const auto* positioned = expr.as<PositionedValue>())
    return belowPosition(state, *positioned, [&](Expr inner) { return checkWithoutHint(state, inner, expected); });
  return useAt(state, TRY(infer(state, expr)), expected);
}

// The rules that the expression chooses.

Result<TypedValue> checkList(CheckState& state, SourceSpan span, List<Expr> elements, Type expected) {
  const auto& list = expected.get<TypeApp>();
  // At the type `f Int` this unifies `f` with the list type, and each element is then checked
  // against `Int`. An empty list still fixes the head.
  TRY(unifyTypes(state, list.function, tyList));
  auto checkElement = [&](Expr element) -> Result<Expr> { return TRY(check(state, element, list.argument)); };
  return TypedValue{true, Literal{span, ListLiteral<Expr>{TRY(traverse(elements, checkElement))}}, expected};
}

Result<TypedValue> checkTuple(CheckState& state, SourceSpan span, const TupleLiteral<Expr>& tuple, Type expected) {
  // Dereferenced without a test, because `checkLiteral` comes here only when the type is a binary
  // application.
  BinaryApplication shape = *asBinaryApplication(expected);
  TRY(unifyTypes(state, shape.head, tyTuple));
  Expr first = TRY(check(state, tuple.first, shape.first));
  Expr second = TRY(check(state, tuple.second, shape.second));
  return TypedValue{true, Literal{span, TupleLiteral<Expr>{first, second}}, expected};
}

Result<TypedValue> checkLiteral(CheckState& state, Expr expr, Type expected) {
  const auto& [span, literal] = expr.get<Literal>();
  // A scalar takes this short way only when the expected type is exactly its constructor. Any
  // other combination falls through to inference, where subsumption accepts or rejects it.
  if (std::optional<Type> scalar = scalarType(literal); scalar && isConstructor(expected, *scalar))
    return TypedValue{true, expr, expected};
  if (const auto* list = literal.as<ListLiteral<Expr>>(); list != nullptr && expected.is<TypeApp>())
    return checkList(state, span, list->elements, expected);
  if (const auto* tuple = literal.as<TupleLiteral<Expr>>(); tuple != nullptr && asBinaryApplication(expected))
    return checkTuple(state, span, *tuple, expected);
  if (literal.is<ObjectLiteral<Expr>>() && asRecord(expected)) return checkRecordLiteral(state, expr, expected);
  return checkByInference(state, expr, expected);
}

Result<TypedValue> checkLambda(CheckState& state, Expr expr, Type expected) {
  std::optional<BinaryApplication> function = asBinaryApplication(expected);
  if (!function) return checkByInference(state, expr, expected);
  const auto& [parameter, body] = expr.get<Abs>();
  // At `p a b` the head `p` is unified with the function type first, so that `a` and `b` can be
  // taken as parameter and result, even if `p` was still unknown.
  TRY(unifyTypes(state, function->head, tyFunction));
  LocalNames::Scope scope(state.names);
  // As under a dictionary lambda, the body may use the whole enclosing binding group. The scope
  // above ends this together with the parameter.
  state.names.makeBindingGroupVisible();
  state.names.define(parameterName(expr.get<Abs>()), function->first);
  return TypedValue{true, Abs{parameter, TRY(check(state, body, function->second))}, expected};
}

Result<TypedValue> checkApplication(CheckState& state, const App& application, Type expected) {
  // The application is inferred as a whole, so the expected type does not guide its arguments; it
  // is only compared with the result.
  return useAt(state, TRY(inferApplication(state, application)), expected);
}

Result<TypedValue> checkVariable(CheckState& state, Expr expr, Type expected) {
  Type type = TRY(expandType(state, TRY(lookupVariable(state, expr.get<Var>().name))));
  return useAt(state, {true, expr, type}, TRY(prepareType(state, expected)));
}

Result<TypedValue> checkConstructor(CheckState& state, Expr expr, Type expected) {
  Type type = TRY(expandType(state, TRY(lookupConstructor(state, expr.get<Constructor>().name))));
  return useAt(state, {true, expr, type}, introduceSkolemScope(state, expected));
}

Result<TypedValue> checkConditional(CheckState& state, const IfThenElse& conditional, Type expected) {
  Expr condition = TRY(check(state, conditional.condition, tyBoolean));
  Expr whenTrue = TRY(check(state, conditional.whenTrue, expected));
  // Both branches are held to the same type, so their own types need not be unified, and what the
  // first has solved already holds for the second.
  Expr whenFalse = TRY(check(state, conditional.whenFalse, expected));
  return TypedValue{true, IfThenElse{condition, whenTrue, whenFalse}, expected};
}

// Unlike an annotation that is inferred, this one brings no type variables into scope.
Result<TypedValue> checkAnnotated(CheckState& state, const TypedValue& annotated, Type expected) {
  TRY(checkAnnotationKind(state, annotated.type));
  Type annotation = TRY(prepareType(state, annotated.type));
  expected = TRY(prepareType(state, expected));
  Elaboration elaborate = TRY(subsumes(state, annotation, expected));
  // The expression is checked against its annotation and not against `expected`; only the
  // subsumption above links the two. With `check` false the annotation is trusted and the
  // expression passes through as it is.
  Expr value = annotated.check ? TRY(check(state, annotated.expr, annotation)) : annotated.expr;
  return TypedValue{true, TypedValue{annotated.check, elaborate(value), annotation}, expected};
}

Result<TypedValue> checkLet(CheckState& state, const Let& let, Type expected) {
  // The expected type reaches the body through the callback. Only the expression of the result is
  // kept, as its type is already known.
  return TypedValue{true, TRY(typeLet(state, let, [&](Expr body) { return check(state, body, expected); })).expr,
                    expected};
}

Result<TypedValue> checkDictionary(CheckState& state, const TypeClassDictionaryConstructorApp& dictionary,
                                   Type expected) {
  Expr members = TRY(checkWithoutHint(state, dictionary.members, expected));
  return TypedValue{true, TypeClassDictionaryConstructorApp{dictionary.className, members}, expected};
}

Result<TypedValue> checkWithoutHint(CheckState& state, Expr expr, Type expected) {
  checkStack();
  // The order matters: for `forall a. C a => a` the quantifier goes first, and the constraint is
  // met when `check` comes back with the body.
  if (const auto* quantifier = expected.as<ForAll>()) return checkQuantified(state, expr, *quantifier);
  if (expected.is<ConstrainedType>()) return checkConstrained(state, expr, expected);
  if (expected.is<TUnknown>()) return checkAgainstUnknown(state, expr, expected);
  return expr.match<Result<TypedValue>>(
      [&](const Literal&) { return checkLiteral(state, expr, expected); },
      [&](const Accessor& accessor) { return checkAccessor(state, accessor, expected); },
      [&](const ObjectUpdate&) {
        return asRecord(expected) ? checkRecordUpdate(state, expr, expected) : checkByInference(state, expr, expected);
      },
      [&](const Abs&) { return checkLambda(state, expr, expected); },
      [&](const App& application) { return checkApplication(state, application, expected); },
      [&](const Var&) { return checkVariable(state, expr, expected); },
      [&](const IfThenElse& conditional) { return checkConditional(state, conditional, expected); },
      [&](const Constructor&) { return checkConstructor(state, expr, expected); },
      [&](const Case& match) { return typeCase(state, match, expected); },
      [&](const TypedValue& annotated) { return checkAnnotated(state, annotated, expected); },
      [&](const Let& let) { return checkLet(state, let, expected); },
      [&](const TypeClassDictionaryConstructorApp& dictionary) { return checkDictionary(state, dictionary, expected); },
      [&](const DeferredDictionary& wanted) {
        Expr placeholder = dictionaryPlaceholder(state, srcConstraint(wanted.className, wanted.arguments));
        return TypedValue{false, placeholder, expected};
      },
      [&](const auto&) { return checkByInference(state, expr, expected); });
}

}  // namespace

Result<TypedValue> check(CheckState& state, Expr expr, Type expected) {
  return state.hints.with(ErrorCheckingType{expr, expected}, [&] { return checkWithoutHint(state, expr, expected); });
}

}  // namespace orvanta
