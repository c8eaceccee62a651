#pragma once

#include "Language/Orvanta/TypeChecker/CheckState.h"

namespace orvanta {

/// Finds the type of an expression and elaborates it. The type is not put through the substitution.
///
/// Unknowns show their numbers in messages, so here and in `check` every step that draws one is a statement of its own.
Result<TypedValue> infer(CheckState& state, Expr expr);

/// Infers the function, then checks or infers the argument.
Result<TypedValue> inferApplication(CheckState& state, const App& application);

}  // namespace orvanta
