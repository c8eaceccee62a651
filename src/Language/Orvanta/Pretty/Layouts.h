#pragma once

// The layouts that the printers of types and of expressions share.

#include "Support/Box.h"

namespace orvanta {

using namespace support;

/// What stands for a part that is nested too deeply to be shown.
inline constexpr std::string_view kEllipsis = "...";

/// The second box goes on the row of the first, or below it if that has several.
inline Box before(Box first, Box second) { return first.rows() > 1 ? vcat({first, second}) : hcat({first, second}); }
inline Box beforeWithSpace(Box first, Box second) { return before(hcat({first, " "}), second); }

inline Box parenthesise(Box box) { return before(hcat({"(", box}), ")"); }

/// A row for each item, the first after the opening bracket and the others after commas; then the rows of `trailer`,
/// and the closing bracket on a row of its own. Without items, just the two brackets.
Box bracketList(char open, char close, List<Box> items, Box trailer = {});

}  // namespace orvanta
