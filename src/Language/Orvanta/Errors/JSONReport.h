#pragma once

// Diagnostics for other programs to read. No member is ever left out: what is absent is null.

#include "Language/Orvanta/Errors/Render.h"
#include "Support/Json.h"

namespace orvanta {

/// The record of one diagnostic: where it is, its plain text, its code, and what would put it right.
Json toJSONError(bool fullHints, Level level, const ErrorMessage& message);

/// The records of a build's warnings and of its errors.
Json toJSONResult(bool fullHints, MultipleErrors warnings, MultipleErrors errors);

}  // namespace orvanta
