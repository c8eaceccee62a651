#pragma once

#include "Language/Orvanta/TypeChecker/CheckState.h"

namespace orvanta {

/// Pushes a known type into an expression, and elaborates it with annotations, dictionary parameters and placeholders.
///
/// The rule is chosen by the type as it is passed: an unknown is an unknown here, even if it has been solved.
Result<TypedValue> check(CheckState& state, Expr expr, Type expected);

}  // namespace orvanta
