#pragma once

// Diagnostics for other programs to read: compact JSON on one line, in which no member is ever left out.

#include <string>

#include "Language/Orvanta/Errors/Render.h"

namespace orvanta {

/// The record of one diagnostic: where it is, its plain text, its code, and what would put it right.
std::string toJSONError(bool fullHints, Level level, const ErrorMessage& message);

/// The records of a build's warnings and of its errors.
std::string toJSONResult(bool fullHints, MultipleErrors warnings, MultipleErrors errors);

}  // namespace orvanta
