#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Supply.h"

namespace orvanta {

/// Turns `do` blocks into calls of whichever `bind` and `discard` are in scope.
Result<Declaration> desugarDo(Supply& supply, Declaration declaration);

}  // namespace orvanta
