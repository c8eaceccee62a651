/*
 * Checks patterns against the types of the values they take apart and brings the names they bind
 * into scope. A walk over each pattern unifies the type handed down with what the pattern's form
 * demands, and draws unknowns for parts whose type is still open. Names are collected on the side
 * and defined in the state's local names after the last pattern has passed, so a failing pattern
 * leaves none of them bound. That a name is bound twice is a separate question, which bindPatterns
 * does not ask.
 */
#include "Language/Orvanta/TypeChecker/Patterns.h"

#include <string>

#include <absl/container/flat_hash_set.h>

#include "Language/Orvanta/TypeChecker/Annotations.h"
#include "Language/Orvanta/TypeChecker/Lookup.h"
#include "Language/Orvanta/TypeChecker/ScalarTypes.h"
#include "Language/Orvanta/TypeChecker/Subsumption.h"
#include "Language/Orvanta/TypeChecker/Unify.h"

namespace orvanta {
namespace {

// One instance serves a whole list of binders: `infer` runs for each of them and gathers names in
// `bound_`, then `bindNames` runs once.
class BinderInference {
 public:
  explicit BinderInference(CheckState& state) : state_(state) {}

  // The type flows downwards: `expected` is the type of the value that meets the binder, an
  // unknown if nothing is known of it yet.
  Result<> infer(Binder binder, Type expected) {
    return binder.match<Result<>>(
        [](const NullBinder&) { return Result<>(); },
        [&](const LiteralBinder& literal) -> Result<> {
          // The literal's own binders are walked before its type meets `expected`. In a list
          // pattern holding the variable x, x is recorded with the element unknown, which this
          // unification may then solve.
          return unifyTypes(state_, expected, TRY(typeOfLiteral(literal.literal)));
        },
        [&](const VarBinder& variable) {
          bound_.emplace_back(variable.name, expected);
          return Result<>();
        },
        [&](const ConstructorBinder& constructor) { return inferConstructor(constructor, expected); },
        [&](const NamedBinder& named) {
          // The name stands for the whole value, so it takes the type as handed down, whatever the
          // inner binder finds out.
          bound_.emplace_back(named.name, expected);
          return atPosition(state_, named.span, [&] { return infer(named.binder, expected); });
        },
        [&](const PositionedBinder& positioned) {
          return atPosition(state_, positioned.span, [&] { return infer(positioned.binder, expected); });
        },
        [&](const TypedBinder& typed) { return inferAnnotated(typed, expected); },
        []<class Sugar>(const Sugar&) -> Result<> {
          internalError(std::string(structName<Sugar>()) + " should have been desugared before inferBinder");
        });
  }

  // Only now, so that a wildcard's warning does not list the names of its own pattern.
  void bindNames() {
    for (const auto& [name, type] : bound_) state_.names.define(name, type);
  }

 private:
  Result<Type> inferFresh(Binder binder) {
    Type type = state_.substitution.fresh();
    TRY(infer(binder, type));
    return type;
  }

  Result<Type> typeOfLiteral(LiteralOf<Binder> literal) {
    if (std::optional<Type> scalar = scalarType(literal)) return *scalar;
    if (const auto* list = literal.as<ListLiteral<Binder>>()) {
      // One unknown is shared by all elements, which makes them agree. An empty list leaves it
      // open.
      Type elementType = state_.substitution.fresh();
      for (Binder element : list->elements) TRY(infer(element, elementType));
      return listType(elementType);
    }
    if (const auto* tuple = literal.as<TupleLiteral<Binder>>()) {
      Type first = TRY(inferFresh(tuple->first));
      Type second = TRY(inferFresh(tuple->second));
      return tupleType(first, second);
    }
    return typeOfRecord(literal.get<ObjectLiteral<Binder>>());
  }

  Result<Type> typeOfRecord(const ObjectLiteral<Binder>& record) {
    Type row = state_.substitution.fresh();
    Type entries = state_.substitution.fresh();
    // Fields are put in front one by one, so a pattern with the fields a and b gives b, then a,
    // then the unknown. That open tail lets the record have more fields than the pattern names.
    for (const auto& [label, field] : record.fields) entries = srcRCons({label}, TRY(inferFresh(field)), entries);
    TRY(unifyTypes(state_, row, entries));
    return recordType(row);
  }

  Result<> inferConstructor(const ConstructorBinder& constructor, Type expected) {
    Result<Type> declared = lookupConstructor(state_, constructor.name);
    if (!declared) return Failure(addHint(positionedError(constructor.span), declared.error()));
    TypedValue general{true, Constructor{constructor.span, constructor.name}, *declared};
    // Just the type of the instantiated constructor is used; the expression that comes with it is
    // dropped.
    Type function = TRY(expandType(state_, instantiate(state_, general).type));

    Type result = function;
    int64_t arity = 0;
    // Walks past the arrows to the constructed type: `a -> b -> T a b` gives arity 2 and the
    // result `T a b`.
    for (; asFunction(result); ++arity) result = asFunction(result)->second;
    if (int64_t given = std::ssize(constructor.arguments); given != arity)
      return fail(constructor.span, IncorrectConstructorArity{constructor.name, arity, given});

    // Goes before the arguments, so that what `expected` says of the type's parameters is already
    // solved when their binders are checked.
    TRY(unifyTypes(state_, result, expected));
    for (Binder argument : constructor.arguments) {
      // The arity check has counted one arrow for each argument, so there is an arrow to take
      // apart in every round.
      BinaryApplication arrow = *asFunction(function);
      TRY(infer(argument, arrow.first));
      function = arrow.second;
    }
    return {};
  }

  Result<> inferAnnotated(const TypedBinder& typed, Type expected) {
    TRY(checkAnnotationKind(state_, typed.type));
    Type type = TRY(prepareType(state_, typed.type));
    TRY(unifyTypes(state_, expected, type));
    // The inner binder gets the annotation, not `expected`, so its names are bound with the type
    // that was written.
    return infer(typed.binder, type);
  }

  CheckState& state_;
  std::vector<std::pair<Ident, Type>> bound_;
};

}  // namespace

Result<> checkNamesAreDistinct(List<Binder> binders) {
  absl::flat_hash_set<Ident> names;
  bool repeated = false;
  // The set spans all binders, so a name shared by two of them counts as repeated, just like one
  // that occurs twice within a single binder.
  for (Binder binder : binders) forEachBoundName(binder, [&](Ident name) { repeated |= !names.insert(name).second; });
  return repeated ? fail(OverlappingArgNames{std::nullopt}) : Result<>();
}

Result<> bindPatterns(CheckState& state, List<Binder> binders, List<Type> types) {
  BinderInference inference(state);
  // Surplus binders or types are passed over without an error; a caller to whom their number
  // matters has to compare it first.
  for (size_t i = 0; i < std::min(binders.size(), types.size()); ++i) TRY(inference.infer(binders[i], types[i]));
  inference.bindNames();
  return {};
}

Ident parameterName(const Abs& function) {
  const auto* variable = function.parameter.as<VarBinder>();
  if (variable == nullptr) internalError("Binder was not desugared");
  return variable->name;
}

// Names and positions are looked through: a NamedBinder around a variable gives false, around a
// constructor true. An annotation that is a mono type is enough by itself, even around a plain
// variable.
bool binderNeedsInstantiation(Binder binder) {
  return binder.match(
      [](const NamedBinder& named) { return binderNeedsInstantiation(named.binder); },
      [](const PositionedBinder& positioned) { return binderNeedsInstantiation(positioned.binder); },
      [](const TypedBinder& typed) { return isMonoType(typed.type) || binderNeedsInstantiation(typed.binder); },
      [&](const auto&) { return !binder.is<NullBinder, VarBinder>(); });
}

}  // namespace orvanta
