#pragma once

#include "Language/Orvanta/AST/Declarations.h"

namespace orvanta {

/// Turns each signature, but those of class members, into an annotation of the value that directly follows it. The
/// clauses of that value must have been merged.
Result<Module> desugarTypeDeclarationsModule(Module module);

}  // namespace orvanta
