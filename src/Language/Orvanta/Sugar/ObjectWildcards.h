#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Supply.h"

namespace orvanta {

/// Turns the forms that hold an anonymous argument, such as `_.name`, `(_ + 1)` and `{ x: _ }`, into lambdas, and
/// nested record updates into plain ones. A `_` in any other place is an error.
Result<Declaration> desugarObjectConstructors(Supply& supply, Declaration declaration);

}  // namespace orvanta
