#include "Language/Orvanta/TypeChecker/TypesOf.h"

#include "Language/Orvanta/Errors/MessageTypes.h"
#include "Language/Orvanta/TypeChecker/Bindings.h"
#include "Language/Orvanta/TypeChecker/Entailment.h"
#include "Language/Orvanta/TypeChecker/Generalise.h"
#include "Language/Orvanta/TypeChecker/Skolems.h"
#include "Language/Orvanta/TypeChecker/TypeSearch.h"

namespace orvanta {
namespace {

Result<List<Member>> typeTopLevelMembers(CheckState& state, List<Member> members) {
  LocalNames::Scope scope(state.names);
  bindMembers(state, state.environment.module(), members);
  return typeMembers(state, members, MemberWarnings::HoldBack);
}

struct FoundDictionaries {
  std::vector<SolvedValue> values;
  /// The substitution as it stood when the values' annotations were last read through it.
  Substitution::Mark applied;
};

// One member's functional dependency can fix another's type, so all are solved before any is generalised.
Result<FoundDictionaries> findDictionaries(CheckState& state, List<Member> members) {
  List<Expr> values = members.map([&](const Member& member) { return state.substitution.apply(member.binding.expr); });
  FoundDictionaries found{{}, state.substitution.mark()};
  for (size_t i = 0; i < members.size(); ++i) {
    OpenConstraints open = members[i].hasSignature ? OpenConstraints::Reject : OpenConstraints::Generalise;
    found.values.push_back(TRY(replaceTypeClassDictionaries(state, open, values[i])));
  }
  return found;
}

// A functional dependency may have solved unknowns of the value's annotations while the dictionaries were found, and
// let a skolem out of its scope through them. Solving only undoes what it did itself, so a substitution with as many
// changes as then is the same one and has nothing to add: most values are spared the walk. Only the check reads the
// value so rewritten. A signature's own variables may stand in its type where a wildcard's solution named them.
Result<> checkEscapesAsSolved(CheckState& state, Substitution::Mark applied, Expr value, bool hasSignature) {
  if (state.substitution.mark().changes != applied.changes) value = state.substitution.apply(value);
  TypedValue checked = value.get<TypedValue>();
  if (hasSignature) checked.type = unskolemizeSignature(checked.type, checked);
  return skolemEscapeCheck(checked);
}

Result<TypedBinding> generaliseBinding(CheckState& state, BindingGroupKind kind, const Member& member,
                                       const SolvedValue& value, Substitution::Mark applied) {
  auto constraints = List<UnsolvedConstraint>(value.unsolved).map([&](const UnsolvedConstraint& unsolved) {
    return state.substitution.apply(unsolved.constraint);
  });
  Type type = state.substitution.apply(member.type);
  if (member.hasSignature) type = unskolemizeSignature(type, value.expr.get<TypedValue>());
  Type general = generaliseType(constraints, type);

  Binding binding = member.binding;
  if (!member.hasSignature) {
    state.warnings.add(binding.ann.span, MissingTypeDeclaration{binding.name, general});
    if (kind == BindingGroupKind::RecursiveBindingGroup && !constraints.empty())
      return fail(binding.ann.span, CannotGeneralizeRecursiveFunction{binding.name, general});
    if (List<int64_t> ambiguous = ambiguousUnknowns(state.environment, constraints, type); !ambiguous.empty())
      return fail(binding.ann.span, AmbiguousTypeVariables{general, ambiguous});
  }
  TRY(checkEscapesAsSolved(state, applied, value.expr, member.hasSignature));
  binding.expr = abstractDictionaries(value);
  return TypedBinding{binding, general};
}

ErrorMessage completeHoleSearch(CheckState& state, const HoleSurroundings& surroundings, const ErrorMessage& message) {
  const auto* hole = message.body.as<HoleInferredType>();
  if (hole == nullptr || !hole->search) return message;
  TSAfter found = typeSearch(state, surroundings, hole->search->get<TSBefore>(), hole->type);
  return {message.hints, HoleInferredType{hole->name, hole->type, hole->context, found}};
}

// Warnings wait until the types in them are known. Those of holes are errors.
Result<> replayWarnings(CheckState& state, const HoleSurroundings& surroundings, MultipleErrors heldBack) {
  if (heldBack.empty()) return {};
  Warnings::Mark first = state.warnings.mark();
  for (const ErrorMessage& warning : heldBack) {
    ErrorMessage solved = onTypesInErrorMessage(warning, [&](Type type) { return state.substitution.apply(type); });
    state.warnings.add(completeHoleSearch(state, surroundings, solved));
  }
  return state.warnings.escalateSince(first,
                                      [](const ErrorMessage& warning) { return warning.body.is<HoleInferredType>(); });
}

List<UnsolvedConstraint> allUnsolved(const std::vector<SolvedValue>& values) {
  std::vector<UnsolvedConstraint> all;
  for (const SolvedValue& value : values) all.insert(all.end(), value.unsolved.begin(), value.unsolved.end());
  return all;
}

}  // namespace

Result<List<TypedBinding>> typesOf(CheckState& state, BindingGroupKind kind, List<Binding> bindings) {
  Warnings::Mark firstWarning = state.warnings.mark();
  List<Member> declared = splitBindingGroup(state, bindings);
  MultipleErrors signatureWarnings = state.warnings.takeSince(firstWarning);
  List<Member> members = TRY(typeTopLevelMembers(state, declared));

  FoundDictionaries found = TRY(findDictionaries(state, members));
  auto value = found.values.begin();
  List<TypedBinding> typed = TRY(traverse(
      members, [&](const Member& member) { return generaliseBinding(state, kind, member, *value++, found.applied); }));

  LocalContext names = declared.map([](const Member& member) { return std::pair(member.binding.name, member.type); });
  HoleSurroundings underSignature{names, std::nullopt};
  HoleSurroundings inferred{names, allUnsolved(found.values)};
  TRY(replayWarnings(state, underSignature, signatureWarnings));
  for (const Member& member : members)
    TRY(replayWarnings(state, member.hasSignature ? underSignature : inferred, member.heldBack));
  return typed;
}

}  // namespace orvanta
