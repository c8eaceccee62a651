#pragma once

#include "Language/Orvanta/TypeChecker/CheckState.h"

namespace orvanta {

/// Checks a `case` expression against the expected type or, without one, against a new unknown.
Result<TypedValue> typeCase(CheckState& state, const Case& match, std::optional<Type> expected);

}  // namespace orvanta
