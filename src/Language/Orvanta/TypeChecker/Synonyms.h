#pragma once

#include "Language/Orvanta/Environment.h"

namespace orvanta {

/// Expands every synonym, from the root down and with its arguments as they stand, so an argument may be a synonym
/// that only the expansion saturates.
Result<Type> replaceAllTypeSynonyms(const Environment& environment, Type type);

}  // namespace orvanta
