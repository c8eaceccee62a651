#pragma once

#include "Language/Orvanta/TypeChecker/CheckState.h"
#include "Language/Orvanta/TypeChecker/Entailment.h"

namespace orvanta {

/// Puts the constraints in front of the type and quantifies over every unknown, as `t` and its number.
Type generaliseType(List<Constraint> constraints, Type type);

/// Makes the value a function of the dictionaries that it could not find, in the order of their constraints.
Expr abstractDictionaries(const SolvedValue& value);

/// The unknowns of the constraints that neither the type nor a functional dependency determines, ascending.
List<int64_t> ambiguousUnknowns(const Environment& environment, List<Constraint> constraints, Type type);

}  // namespace orvanta
