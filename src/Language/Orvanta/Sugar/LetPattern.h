#pragma once

#include "Language/Orvanta/AST/Declarations.h"

namespace orvanta {

/// Turns each pattern binding of a `let` or `where` into a `case`. That splits the block: the declarations before a
/// pattern binding cannot see it or what follows it.
Declaration desugarLetPattern(Declaration declaration);

}  // namespace orvanta
