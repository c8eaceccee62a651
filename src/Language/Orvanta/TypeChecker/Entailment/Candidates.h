#pragma once

#include <initializer_list>

#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/TypeChecker/Entailment/Evidence.h"
#include "Language/Orvanta/TypeChecker/Entailment/Matching.h"

namespace orvanta {

/// A dictionary that matches a constraint.
struct Candidate {
  EvidenceDictionaryInScope dictionary;
  TypeVarBindings bindings;
};

using Givens = Chain<NamedDictionaryInScope>;

/// The dictionary for a constraint whose solved unknowns have been replaced, if one fits as yet. It is an error if two
/// instances do.
Result<std::optional<Candidate>> chooseCandidate(const Environment& environment, const TypeClassData& typeClass,
                                                 const Constraint& constraint, std::initializer_list<Givens> givens);

}  // namespace orvanta
