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

/// The whole type as an annotation that could be pasted into the source: unknowns print as `_`.
std::string prettyPrintSuggestedType(Type type);

/// The label as it is if that needs no quotes, else as a string literal.
std::string prettyPrintLabel(Label label);

/// The text that a document of `Prim.TypeError` describes, unless the type is no such document.
std::optional<Box> toTypelevelString(Type document);

}  // namespace orvanta
