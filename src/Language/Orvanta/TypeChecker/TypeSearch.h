#pragma once

#include "Language/Orvanta/TypeChecker/CheckState.h"
#include "Language/Orvanta/TypeChecker/Entailment.h"

namespace orvanta {

/// What the search for a hole needs to know of the top-level group that holds it.
struct HoleSurroundings {
  /// The members of the group, which are not yet in the environment.
  LocalContext members;
  /// The constraints that a value must leave satisfiable. Absent under a signature, where none may stay open.
  std::optional<List<UnsolvedConstraint>> unsolved;
};

/// The record accessors, values and constructors that fit a hole of the given type. The state ends as it began, so
/// the types found can hold unknowns that its substitution has forgotten.
TSAfter typeSearch(CheckState& state, const HoleSurroundings& surroundings, const TSBefore& scope, Type hole);

}  // namespace orvanta
