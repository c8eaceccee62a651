#pragma once

#include "Language/Orvanta/Errors/Bodies.h"
#include "Support/Box.h"

namespace orvanta {

/// A line each for what was found, what was expected and the free messages; none is empty and none is repeated.
Box prettyPrintParseError(const ParseError& error);

}  // namespace orvanta
