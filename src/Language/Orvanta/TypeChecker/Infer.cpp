/*
 * Walks an expression and returns it elaborated together with its type, choosing the rule by the
 * expression's form in inferWithoutHint. The public infer wraps that walk in a hint for error
 * messages, while lambda bodies and positioned values go on without a further one. Application
 * infers the function first; then applyWithHint and applyFunction call one another to peel the
 * function's type until the argument can be checked or inferred. The rules share the substitution,
 * the local names and the hints in the state, and the first error ends the walk.
 */
#include "Language/Orvanta/TypeChecker/Infer.h"

#include "Language/Orvanta/Forms/Text/Surface.h"
#include "Language/Orvanta/TypeChecker/Annotations.h"
#include "Language/Orvanta/TypeChecker/Bindings.h"
#include "Language/Orvanta/TypeChecker/Cases.h"
#include "Language/Orvanta/TypeChecker/Check.h"
#include "Language/Orvanta/TypeChecker/Lookup.h"
#include "Language/Orvanta/TypeChecker/Patterns.h"
#include "Language/Orvanta/TypeChecker/Records.h"
#include "Language/Orvanta/TypeChecker/ScalarTypes.h"
#include "Language/Orvanta/TypeChecker/Subsumption.h"
#include "Language/Orvanta/TypeChecker/Unify.h"

namespace orvanta {
namespace {

Result<TypedValue> inferWithoutHint(CheckState& state, Expr expr);

// Infers all elements first and only then draws the element type and unifies the elements with it
// from left to right. For an empty list nothing constrains that type, so it stays an unknown.
Result<TypedValue> inferList(CheckState& state, SourceSpan span, List<Expr> elements) {
  List<TypedValue> inferred = TRY(traverse(elements, [&](Expr element) { return infer(state, element); }));
  Type elementType = state.substitution.fresh();
  auto unifyElement = [&](const TypedValue& general) -> Result<Expr> {
    // Instantiated before unifying, because the list has one element type and a quantified type
    // would have to match it as a whole.
    TypedValue element = instantiate(state, general);
    TRY(unifyTypes(state, elementType, element.type));
    return element;
  };
  elements = TRY(traverse(inferred, unifyElement));
  return TypedValue{true, Literal{span, ListLiteral<Expr>{elements}}, listType(elementType)};
}

// Infers both halves before instantiating either. Swapping these steps would change which numbers
// the fresh unknowns get.
Result<TypedValue> inferTuple(CheckState& state, SourceSpan span, const TupleLiteral<Expr>& tuple) {
  TypedValue first = TRY(infer(state, tuple.first));
  TypedValue second = TRY(infer(state, tuple.second));
  first = instantiate(state, first);
  second = instantiate(state, second);
  return TypedValue{true, Literal{span, TupleLiteral<Expr>{first, second}}, tupleType(first.type, second.type)};
}

Result<TypedValue> inferLiteral(CheckState& state, Expr expr) {
  const auto& [span, literal] = expr.get<Literal>();
  if (std::optional<Type> scalar = scalarType(literal)) return TypedValue{true, expr, *scalar};
  if (const auto* list = literal.as<ListLiteral<Expr>>()) return inferList(state, span, list->elements);
  if (const auto* tuple = literal.as<TupleLiteral<Expr>>()) return inferTuple(state, span, *tuple);
  // What is neither a scalar, a list nor a tuple must be an object literal here, since `get`
  // expects exactly that.
  return inferRecordLiteral(state, span, literal.get<ObjectLiteral<Expr>>());
}

// The parameter gets a bare unknown, so all its uses in the body share one type. The scope must
// outlive the inference of the body, which looks the parameter up.
Result<TypedValue> inferLambda(CheckState& state, const Abs& function) {
  Type parameter = state.substitution.fresh();
  LocalNames::Scope scope(state.names);
  state.names.makeBindingGroupVisible();
  state.names.define(parameterName(function), parameter);
  TypedValue body = instantiateAnnotated(state, TRY(inferWithoutHint(state, function.body)));
  return TypedValue{true, Abs{function.parameter, body.expr}, functionType(parameter, body.type)};
}

// Quantifiers stay, and with them the constraints below them.
Result<TypedValue> inferVariable(CheckState& state, Expr expr) {
  Type type = TRY(prepareType(state, TRY(lookupVariable(state, expr.get<Var>().name))));
  const auto* constrained = type.as<ConstrainedType>();
  if (constrained == nullptr) return TypedValue{true, expr, type};
  // Takes off one constraint, and the remaining type may be constrained again. When the variable
  // is applied, the loop in applyFunction supplies the other dictionaries.
  return TypedValue{true, App{expr, dictionaryPlaceholder(state, constrained->constraint)}, constrained->body};
}

Result<TypedValue> inferConstructor(CheckState& state, Expr expr) {
  TypedValue value = instantiate(state, {true, expr, TRY(lookupConstructor(state, expr.get<Constructor>().name))});
  value.type = TRY(expandType(state, value.type));
  return value;
}

Result<TypedValue> inferConditional(CheckState& state, const IfThenElse& conditional) {
  Expr condition = TRY(check(state, conditional.condition, tyBoolean));
  TypedValue whenTrue = TRY(infer(state, conditional.whenTrue));
  TypedValue whenFalse = TRY(infer(state, conditional.whenFalse));
  // Both branches lose their outer quantifiers before they are unified. After that the two types
  // agree under the substitution, so either could serve as the result.
  whenTrue = instantiateAnnotated(state, whenTrue);
  whenFalse = instantiateAnnotated(state, whenFalse);
  TRY(unifyTypes(state, whenTrue.type, whenFalse.type));
  return TypedValue{true, IfThenElse{condition, whenTrue.expr, whenFalse.expr}, whenTrue.type};
}

Result<TypedValue> inferAnnotated(CheckState& state, const TypedValue& annotated) {
  ScopedVars variables = TRY(checkAnnotationKind(state, annotated.type));
  Type type = TRY(prepareType(state, annotated.type));
  // The variables of the annotation's leading quantifiers are in scope while the expression is
  // checked, so annotations inside it can mention them. With `check` unset, the expression is kept
  // as it is and its type is the annotation.
  TypedValue value = annotated.check ? TRY(checkWithScopedVars(state, variables, annotated.expr, type)) : annotated;
  return TypedValue{true, value, type};
}

TypedValue inferDictionary(CheckState& state, const DeferredDictionary& wanted) {
  // `check` is false because the type follows from the wanted class; if this value is inferred
  // again, inferAnnotated does not descend into the placeholder.
  return {false, dictionaryPlaceholder(state, srcConstraint(wanted.className, wanted.arguments)),
          applyTypes(wanted.className, wanted.arguments)};
}

// The warning becomes an error once the group's types are known and values that fit have been searched for.
TypedValue inferHole(CheckState& state, Expr expr) {
  Type type = state.substitution.fresh();
  // The search gets all unqualified variables in scope, while the context for the message holds
  // just the plain names that are already defined.
  TSBefore search{state.names.variables(), state.givens};
  state.warnings.add(HoleInferredType{expr.get<Hole>().name, type, state.names.context(), search});
  return {true, expr, type};
}

Result<TypedValue> inferWithoutHint(CheckState& state, Expr expr) {
  return expr.match<Result<TypedValue>>(
      [&](const Literal&) { return inferLiteral(state, expr); },
      [&](const Accessor& accessor) { return checkAccessor(state, accessor, state.substitution.fresh()); },
      [&](const ObjectUpdate& update) { return inferRecordUpdate(state, update); },
      [&](const Abs& function) { return inferLambda(state, function); },
      [&](const App& application) { return inferApplication(state, application); },
      [&](const Var&) { return inferVariable(state, expr); },
      [&](const IfThenElse& conditional) { return inferConditional(state, conditional); },
      [&](const Constructor&) { return inferConstructor(state, expr); },
      [&](const Case& match) { return typeCase(state, match, std::nullopt); },
      [&](const TypedValue& annotated) { return inferAnnotated(state, annotated); },
      [&](const Let& let) { return typeLet(state, let, [&](Expr body) { return infer(state, body); }); },
      [&](const DeferredDictionary& wanted) { return inferDictionary(state, wanted); },
      [&](const Hole&) { return inferHole(state, expr); },
      [&](const PositionedValue& positioned) {
        // Recurses without the hint, since infer has already added one for the enclosing
        // expression; otherwise a position would make messages repeat it.
        return belowPosition(state, positioned, [&](Expr inner) { return inferWithoutHint(state, inner); });
      },
      [&](const auto&) -> TypedValue { internalError("Invalid argument to infer: " + show(expr)); });
}

// Application.

Result<TypedValue> applyFunction(CheckState& state, Expr function, Type type, Expr argument);

// `type` is the function's type as messages show it, and `known` is the same with the substitution applied.
Result<TypedValue> applyWithHint(CheckState& state, Expr function, Type type, Type known, Expr argument) {
  // applyFunction comes back here for each quantifier or kind annotation it removes, so the depth
  // grows with the type and the stack is checked each time.
  checkStack();
  return state.hints.with(ErrorInApplication{function, type, argument},
                          [&] { return applyFunction(state, function, known, argument); });
}

// Handles the function's type from the outside in: dictionaries for constraints first, then an
// arrow, then a quantifier or kind annotation, which starts over with the inner type. For `forall
// a. C a => a -> a`, the quantifier goes first, the next round applies the dictionary, and the
// argument is then checked against the unknown that stands for a.
Result<TypedValue> applyFunction(CheckState& state, Expr function, Type type, Expr argument) {
  for (; type.is<ConstrainedType>(); type = type.get<ConstrainedType>().body)
    function = App{function, dictionaryPlaceholder(state, type.get<ConstrainedType>().constraint)};
  if (std::optional<BinaryApplication> arrow = asBinaryApplication(type)) {
    // An arrow is the type `(->) a b`, but other binary applications have that shape too, and the
    // head may be an unknown. Unifying it with the function type settles that before the argument
    // is checked.
    TRY(unifyTypes(state, arrow->head, tyFunction));
    return TypedValue{true, App{function, TRY(check(state, argument, arrow->first))}, arrow->second};
  }
  if (type.is<ForAll, KindedType>()) {
    Type inner = type.is<ForAll>() ? replaceVarWithUnknown(state, type.get<ForAll>()) : type.get<KindedType>().type;
    return applyWithHint(state, function, inner, inner, argument);
  }
  // The type has no visible arrow here, as when it is an unknown. The argument is then inferred on
  // its own and the function's type is made an arrow from it to a fresh result.
  TypedValue value = instantiate(state, TRY(infer(state, argument)));
  Type result = state.substitution.fresh();
  TRY(unifyTypes(state, type, functionType(value.type, result)));
  return TypedValue{true, App{function, TypedValue{true, value.expr, value.type}}, result};
}

}  // namespace

Result<TypedValue> infer(CheckState& state, Expr expr) {
  return state.hints.with(ErrorInferringType{expr}, [&] { return inferWithoutHint(state, expr); });
}

// The substitution is applied for the case analysis alone: an unknown already solved to an arrow
// has to show as one, or the argument would be inferred rather than checked. The hint keeps the
// type as inferred.
Result<TypedValue> inferApplication(CheckState& state, const App& application) {
  TypedValue function = TRY(infer(state, application.function));
  return applyWithHint(state, function, function.type, state.substitution.apply(function.type), application.argument);
}

}  // namespace orvanta
