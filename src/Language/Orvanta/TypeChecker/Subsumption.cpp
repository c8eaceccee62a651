/*
 * Decides whether a value of one type can stand where another type is wanted, and collects the
 * dictionaries it must then be applied to. Quantifiers, kind annotations and leading constraints
 * come off first; what remains is compared by shape, going into functions and records and leaving
 * other types to unification. Solutions land in the shared substitution as the check runs.
 * `instantiate` strips a value's type by the same means, but has no second type to compare it
 * with.
 */
#include "Language/Orvanta/TypeChecker/Subsumption.h"

#include "Language/Orvanta/Prim.h"
#include "Language/Orvanta/SharedTypes.h"
#include "Language/Orvanta/TypeChecker/Skolems.h"
#include "Language/Orvanta/TypeChecker/Unify.h"

namespace orvanta {
namespace {

class Subsumption {
 public:
  explicit Subsumption(CheckState& state) : state_(state) {}

  // Only the constraints at the head of a value's type can be given dictionaries; further in, `elaboration` is null.
  Result<> subsume(Type offered, Type required, Elaboration* elaboration = nullptr) {
    checkStack();
    // The offered side may choose its variable, while the required side must hold for a rigid one.
    // `forall a. a -> a` offered for `Int -> Int` gets an unknown for `a`, which comparing the
    // parameters solves to `Int`.
    if (const auto* quantifier = offered.as<ForAll>())
      return subsume(replaceVarWithUnknown(state_, *quantifier), required, elaboration);
    if (const auto* quantifier = required.as<ForAll>())
      return subsume(offered, skolemize(state_, *quantifier, NullSourceAnn, newSkolemConstant(state_)), elaboration);
    if (const auto* kinded = offered.as<KindedType>()) return subsume(kinded->type, required, elaboration);
    if (const auto* kinded = required.as<KindedType>()) return subsume(offered, kinded->type, elaboration);
    // With no elaboration to add to, a constrained type falls through to unification, which does
    // not drop the constraint.
    if (const auto* constrained = offered.as<ConstrainedType>(); constrained != nullptr && elaboration != nullptr) {
      Expr dictionary = dictionaryPlaceholder(state_, constrained->constraint);
      elaboration->dictionaries = concat(elaboration->dictionaries, {dictionary});
      return subsume(constrained->body, required, elaboration);
    }
    // A repeated pair counts as done, because the first failure ends the whole check.
    if (triviallyUnify(state_.substitution, offered, required) || compared_.isRepeat(offered, required)) return {};
    return subsumeShapes(offered, required);
  }

 private:
  Result<> subsumeShapes(Type offered, Type required) {
    if (auto function = asFunction(offered), wanted = asFunction(required); function && wanted) {
      // Parameters are compared the other way round, since the function receives what the wanted
      // type's callers pass.
      TRY(subsume(wanted->first, function->first));
      return subsume(function->second, wanted->second);
    }
    std::optional<Type> requiredRow = asRecord(required);
    if (!requiredRow) return unifyTypes(state_, offered, required);
    std::optional<Type> offeredRow = asRecord(offered);
    return offeredRow ? subsumeRows(*offeredRow, *requiredRow) : unifyTypes(state_, required, offered);
  }

  Result<> subsumeRows(Type offered, Type required) {
    auto [shared, unwanted, missing] = alignRows(offered, required);
    // A closed offered row can never supply the label. An open one may still gain it when the
    // leftovers are unified below.
    if (unwanted.tail.is<REmpty>() && !missing.items.empty())
      return fail(PropertyIsMissing{missing.items.front().rowListLabel});
    // Extra fields are not dropped: `{ a, b }` does not fit a closed `{ a }`.
    if (missing.tail.is<REmpty>() && !unwanted.items.empty())
      return fail(AdditionalProperty{unwanted.items.front().rowListLabel});
    for (auto [offeredField, requiredField] : shared) TRY(subsume(offeredField, requiredField));
    return unifyTypes(state_, rowFromList(unwanted.items, unwanted.tail), rowFromList(missing.items, missing.tail));
  }

  CheckState& state_;
  PairMemo compared_;
};

}  // namespace

Result<Elaboration> subsumes(CheckState& state, Type offered, Type required) {
  Elaboration elaboration;
  TRY(state.hints.with(ErrorInSubsumption{offered, required},
                       [&] { return Subsumption(state).subsume(offered, required, &elaboration); }));
  return elaboration;
}

// For `forall a. Show a => a -> String`, the first turn puts an unknown for `a` throughout the
// body, so the constraint taken off in the second turn already mentions it. The third turn finds a
// function and stops.
TypedValue instantiate(CheckState& state, TypedValue value) {
  while (true) {
    if (const auto* quantifier = value.type.as<ForAll>()) {
      value.type = replaceVarWithUnknown(state, *quantifier);
    } else if (const auto* constrained = value.type.as<ConstrainedType>()) {
      value.expr = App{value.expr, dictionaryPlaceholder(state, constrained->constraint)};
      value.type = constrained->body;
    } else {
      return value;
    }
  }
}

}  // namespace orvanta
