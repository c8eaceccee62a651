#pragma once

#include "Language/Orvanta/AST/Expressions.h"
#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Supply.h"

namespace orvanta {

/// Warns of unreachable alternatives, and makes each `case` that may miss a value demand a `Partial` constraint.
Expr checkExhaustiveExpr(Supply& supply, Warnings& warnings, const Environment& environment, SourceSpan span,
                         Expr expr);

}  // namespace orvanta
