#pragma once

// Types as messages show them. What is nested more deeply than `depth` prints as `...`.

#include <string>

#include "Language/Orvanta/Types.h"
#include "Support/Box.h"

namespace orvanta {

inline constexpr int64_t kUnlimitedDepth = INT64_MAX;

Box typeAsBox(int64_t depth, Type type);
/// In parentheses, unless the type needs none as an argument.
Box typeAtomAsBox(int64_t depth, Type type);
/// For a row from which entries were left out: a line `...` stands for them.
Box typeDiffAsBox(int64_t depth, Type type);

/// The whole type as an annotation for the source, each row ended by a line feed. Outside rows and constraints,
/// unknowns print as `_` and rigid variables without their numbers.
std::string prettyPrintSuggestedType(Type type);

}  // namespace orvanta
