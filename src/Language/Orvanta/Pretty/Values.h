#pragma once

#include "Language/Orvanta/AST/Expressions.h"
#include "Support/Box.h"

namespace orvanta {

/// The expression as messages quote it: names without their modules, no type annotations, and `...` for what is nested
/// more deeply than `depth`.
Box prettyPrintValue(int64_t depth, Expr expr);

}  // namespace orvanta
