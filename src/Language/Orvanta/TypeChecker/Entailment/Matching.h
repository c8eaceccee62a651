#pragma once

// Matching only compares. Unknowns are solved later, when the solver has committed to a dictionary.

#include <absl/container/inlined_vector.h>

#include "Language/Orvanta/TypeClasses.h"

namespace orvanta {

enum class Matched {
  Match,
  Unknown,  ///< it depends on what unknowns or skolems stand for
  Apart,
};

/// The type that each occurrence of a variable in an instance head has met, from left to right.
using TypeVarBindings = absl::InlinedVector<std::pair<Symbol, Type>, 4>;

/// Compares the arguments of a constraint with the head of a dictionary. Arguments that the dependencies determine
/// need not match, and bind nothing. The bindings mean something only after a `Match`.
Matched matchInstance(List<FunctionalDependency> dependencies, List<Type> arguments, List<Type> head,
                      TypeVarBindings& bindings);

}  // namespace orvanta
