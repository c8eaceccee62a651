/*
 * Prepares written annotations for checking, by confirming that they have the kind of values,
 * swapping wildcards for unknowns and expanding synonyms, and then checks a value with the
 * annotation's variables in scope.
 */
#include "Language/Orvanta/TypeChecker/Annotations.h"

#include "Language/Orvanta/Prim.h"
#include "Language/Orvanta/SharedTypes.h"
#include "Language/Orvanta/TypeChecker/Check.h"
#include "Language/Orvanta/TypeChecker/Skolems.h"
#include "Language/Orvanta/TypeChecker/Synonyms.h"

namespace orvanta {

Result<> requireKindType(Type type, Kind kind) {
  return isKindType(kind) ? Result<>() : fail(ExpectedType{type, kind});
}

Result<ScopedVars> checkAnnotationKind(CheckState& state, Type annotation) {
  auto [kind, scopedVars] = TRY(kindOfWithScopedVars(state, annotation));
  TRY(requireKindType(annotation, kind));
  return scopedVars;
}

Type replaceTypeWildcards(CheckState& state, Type type) {
  return rewriteEach<TypeWildcard>(type, [&](Type node) {
    const auto& [ann, name] = node.get<TypeWildcard>();
    Type unknown = state.substitution.fresh();
    // The warning carries the same unknown that goes into the type, along with the local names in
    // scope at this moment.
    LocalContext context = state.names.context();
    ErrorMessageBody warning = name ? ErrorMessageBody(HoleInferredType{*name, unknown, context, std::nullopt})
                                    : WildcardInferredType{unknown, context};
    state.warnings.add(withPosition(ann.span, errorMessage(warning)));
    return unknown;
  });
}

Result<Type> expandType(CheckState& state, Type type) {
  // Synonyms go first, since expanding one can bring in quantifiers that need a scope too.
  return introduceSkolemScope(state, TRY(replaceAllTypeSynonyms(state.environment, type)));
}

Result<TypedValue> checkWithScopedVars(CheckState& state, ScopedVars variables, Expr value, Type annotation) {
  // Must run before the variables are bound below, or each would be found shadowing itself.
  for (const auto& [name, _] : variables) {
    if (state.typeVariables.contains(name)) state.warnings.add(ShadowedTypeVar{name});
  }
  CheckState::TypeVariables::Scope scope(state.typeVariables);
  for (const auto& [name, kind] : variables) state.typeVariables.bind(name, kind);
  return check(state, value, annotation);
}

}  // namespace orvanta
