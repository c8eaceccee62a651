#pragma once

// Types as messages show them. What is nested more deeply than `depth` prints as `...`.

#include <string>

#include "Language/Orvanta/Types.h"
#include "Support/Box.h"

namespace orvanta {

inline constexpr int64_t kUnlimitedDepth = INT64_MAX;

/// None of these reaches into the fields of a row, a constraint or the operands of an operator.
struct TypeRenderOptions {
  bool suggesting = false;  ///< unknowns print as `_`, and rigid variables without their numbers
  bool unicode = false;     ///< `→`, `⇒`, `∀` and `∷` in place of their ASCII spellings
  bool rowAsDiff = false;   ///< a line `...` stands for entries that were left out of a row
};

/// How a type names an unknown or a rigid variable, unless it is suggesting.
std::string displayName(const TUnknown& unknown);
std::string displayName(const Skolem& skolem);

Box typeAsBox(int64_t depth, Type type, TypeRenderOptions options = {});
/// In parentheses, unless the type needs none as an argument.
Box typeAtomAsBox(int64_t depth, Type type);
/// For a row from which entries were left out.
inline Box typeDiffAsBox(int64_t depth, Type type) { return typeAsBox(depth, type, {.rowAsDiff = true}); }

/// The whole type as an annotation for the source, each row ended by a line feed.
std::string prettyPrintSuggestedType(Type type);

}  // namespace orvanta
