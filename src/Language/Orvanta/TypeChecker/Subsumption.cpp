#include "Language/Orvanta/TypeChecker/Subsumption.h"

#include "Language/Orvanta/TypeChecker/Shapes.h"
#include "Language/Orvanta/TypeChecker/Skolems.h"
#include "Language/Orvanta/TypeChecker/Unify.h"

namespace orvanta {
namespace {

// Only the constraints at the head of a value's type can be given dictionaries; further in, `elaboration` is null.
Result<> subsume(CheckState& state, Type offered, Type required, Elaboration* elaboration = nullptr);

Result<> subsumeRows(CheckState& state, Type offered, Type required) {
  auto [shared, unwanted, missing] = alignRows(offered, required);
  if (unwanted.tail.is<REmpty>() && !missing.items.empty())
    return fail(PropertyIsMissing{missing.items.front().rowListLabel});
  if (missing.tail.is<REmpty>() && !unwanted.items.empty())
    return fail(AdditionalProperty{unwanted.items.front().rowListLabel});
  for (auto [offeredField, requiredField] : shared) TRY(subsume(state, offeredField, requiredField));
  return unifyTypes(state, rowFromList(unwanted.items, unwanted.tail), rowFromList(missing.items, missing.tail));
}

Result<> subsume(CheckState& state, Type offered, Type required, Elaboration* elaboration) {
  checkStack();
  if (const auto* quantifier = offered.as<ForAll>())
    return subsume(state, replaceVarWithUnknown(state, *quantifier), required, elaboration);
  if (const auto* quantifier = required.as<ForAll>())
    return subsume(state, offered, skolemize(state, *quantifier, NullSourceAnn, newSkolemConstant(state)), elaboration);
  if (const auto* kinded = offered.as<KindedType>()) return subsume(state, kinded->type, required, elaboration);
  if (const auto* kinded = required.as<KindedType>()) return subsume(state, offered, kinded->type, elaboration);
  if (const auto* constrained = offered.as<ConstrainedType>(); constrained && elaboration) {
    Expr dictionary = dictionaryPlaceholder(state, constrained->constraint);
    elaboration->dictionaries = concat(elaboration->dictionaries, {dictionary});
    return subsume(state, constrained->body, required, elaboration);
  }
  if (triviallyUnify(state.substitution, offered, required)) return {};

  if (auto function = asFunction(offered), wanted = asFunction(required); function && wanted) {
    TRY(subsume(state, wanted->first, function->first));
    return subsume(state, function->second, wanted->second);
  }
  std::optional<Type> requiredRow = asRecord(required);
  if (!requiredRow) return unifyTypes(state, offered, required);
  std::optional<Type> offeredRow = asRecord(offered);
  return offeredRow ? subsumeRows(state, *offeredRow, *requiredRow) : unifyTypes(state, required, offered);
}

}  // namespace

Result<Elaboration> subsumes(CheckState& state, Type offered, Type required) {
  Elaboration elaboration;
  TRY(state.hints.with(ErrorInSubsumption{offered, required},
                       [&] { return subsume(state, offered, required, &elaboration); }));
  return elaboration;
}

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
