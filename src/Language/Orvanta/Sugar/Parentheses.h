#pragma once

#include "Language/Orvanta/AST/Declarations.h"

namespace orvanta {

/// Drops the parentheses of expressions, binders and types, which mean nothing once operators are bracketed.
Declaration removeParens(Declaration declaration);

}  // namespace orvanta
