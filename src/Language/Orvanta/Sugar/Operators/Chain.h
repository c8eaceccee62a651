#pragma once

#include <optional>
#include <vector>

#include "Language/Orvanta/Sugar/Operators/Fixities.h"

namespace orvanta {

/// One operator of a chain.
struct Link : Operator {
  SourceSpan span;
  Qualified<OpName> name;
  /// The places of the outermost operators of its two sides; absent for a side that is just the operand next to it.
  std::optional<size_t> left;
  std::optional<size_t> right;
};

/// Fills in the sides of a chain's operators, of which there is at least one, and returns the place of the outermost.
/// Operators of one precedence that no looser one separates must all associate to the left, or all to the right.
Result<size_t> bracketChain(std::vector<Link>& links);

}  // namespace orvanta
