#pragma once

// The lines around a message that say where it arose.

#include "Language/Orvanta/Errors/Style.h"

namespace orvanta {

/// Keeps only the innermost of each group of alike hints, and drops a hint that merely repeats the message.
ErrorMessage pruneHints(const ErrorMessage& message);

/// The module and the position above `text`, and the other hints below it, the innermost first.
Box withHints(const Style& style, Hints hints, Box text);

}  // namespace orvanta
