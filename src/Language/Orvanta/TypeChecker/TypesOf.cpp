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

// One member's functional dependency can fix another's type, so all are solved before any is generalised.
Result<std::vector<SolvedValue>> findDictionaries(CheckState& state, List<Member> members) {
  List<Expr> values = members.map([&](const Member& member) { return state.substitution.apply(member.binding.expr); });
  std::vector<SolvedValue> solved;
  for (size_t i = 0; i < members.size(); ++i) {
    OpenConstraints open = members[i].hasSignature ? OpenConstraints::Reject : OpenConstraints::Generalise;
    solved.push_back(TRY(replaceTypeClassDictionaries(state, open, values[i])));
  }
  return solved;
}

Result<TypedBinding> generaliseBinding(CheckState& state, BindingGroupKind kind, const Member& member,
                                       const SolvedValue& value) {
  auto constraints = List<UnsolvedConstraint>(value.unsolved).map([&](const UnsolvedConstraint& unsolved) {
    return state.substitution.apply(unsolved.constraint);
  });
  Type type = state.substitution.apply(member.type);
  Type general = generaliseType(constraints, type);

  Binding binding = member.binding;
  if (!member.hasSignature) {
    state.warnings.add(binding.ann.span, MissingTypeDeclaration{binding.name, general});
    if (kind == BindingGroupKind::RecursiveBindingGroup && !constraints.empty())
      return fail(binding.ann.span, CannotGeneralizeRecursiveFunction{binding.name, general});
    if (List<int64_t> ambiguous = ambiguousUnknowns(state.environment, constraints, type); !ambiguous.empty())
      return fail(binding.ann.span, AmbiguousTypeVariables{general, ambiguous});
  }
  // A functional dependency may since have let a skolem into the value's own type.
  TypedValue root = value.expr.get<TypedValue>();
  root.type = state.substitution.apply(root.type);
  TRY(skolemEscapeCheck(root));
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

  std::vector<SolvedValue> values = TRY(findDictionaries(state, members));
  auto value = values.begin();
  List<TypedBinding> typed =
      TRY(traverse(members, [&](const Member& member) { return generaliseBinding(state, kind, member, *value++); }));

  LocalContext names = declared.map([](const Member& member) { return std::pair(member.binding.name, member.type); });
  HoleSurroundings underSignature{names, std::nullopt};
  HoleSurroundings inferred{names, allUnsolved(values)};
  TRY(replayWarnings(state, underSignature, signatureWarnings));
  for (const Member& member : members)
    TRY(replayWarnings(state, member.hasSignature ? underSignature : inferred, member.heldBack));
  return typed;
}

}  // namespace orvanta
