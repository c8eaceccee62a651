#pragma once

#include <utility>

#include "Language/Orvanta/Errors/Style.h"

namespace orvanta {

/// The blocks of two types that do not match. Two bare rows show only the entries in which they differ, unless full
/// hints are asked for.
std::pair<Box, Box> mismatchBlocks(const Style& style, Type left, Type right);

}  // namespace orvanta
