#pragma once

#include "Language/Orvanta/TypeChecker/Entailment/Evidence.h"

namespace orvanta {

/// The dictionary that the compiler makes up for a constraint of a class that it solves itself, if the arguments say
/// enough. It is then matched like any instance, which is how the arguments that it computes reach the constraint.
std::optional<EvidenceDictionaryInScope> builtInDictionary(const Constraint& constraint);

}  // namespace orvanta
