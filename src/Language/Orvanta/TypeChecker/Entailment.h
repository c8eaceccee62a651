#pragma once

// The constraint solver: it finds the dictionaries for which checking an expression has left placeholders.

#include <vector>

#include "Language/Orvanta/AST/Expressions.h"
#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Result.h"
#include "Language/Orvanta/Supply.h"

namespace orvanta {

struct CheckState;

/// What becomes of a constraint on a type that is still unknown, when no dictionary fits it.
enum class OpenConstraints { Reject, Generalise };

/// A constraint that a value passes on to its callers.
struct UnsolvedConstraint {
  Ident dictionary;  ///< the parameter that the value must be given
  Chain<NamedDictionaryInScope> givens;
  Constraint constraint;
};

struct SolvedValue {
  Expr expr;
  std::vector<UnsolvedConstraint> unsolved;
};

/// Replaces every `TypeClassDictionary` by a dictionary. An error has the hints of its placeholder.
Result<SolvedValue> replaceTypeClassDictionaries(CheckState& state, OpenConstraints open, Expr expr);

/// Succeeds if the constraint can be solved or generalised as things stand.
Result<> entails(CheckState& state, const Constraint& constraint, Chain<NamedDictionaryInScope> givens);

/// A name for the parameter that receives the constraint's dictionary, such as `$dictShow7`.
Ident freshDictionaryName(Supply& supply, const Constraint& constraint);

/// The givens that a dictionary parameter provides: its own constraint, then its superclasses, depth first and each
/// once. They must stay in this order among the givens of a placeholder.
std::vector<NamedDictionaryInScope> newDictionaries(const Environment& environment, Ident parameter,
                                                    const Constraint& constraint);

}  // namespace orvanta
