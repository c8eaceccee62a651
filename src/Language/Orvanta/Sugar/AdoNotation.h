#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Supply.h"

namespace orvanta {

/// Turns `ado` blocks into calls of whichever `map`, `apply` and `pure` are in scope.
Declaration desugarAdo(Supply& supply, Declaration declaration);

}  // namespace orvanta
