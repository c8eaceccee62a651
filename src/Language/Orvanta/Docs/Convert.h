#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Docs/Types.h"
#include "Language/Orvanta/Environment.h"

namespace orvanta::docs {

/// The documentation of a module as it was parsed, with its imports of `Prim`. `environment` is what checking it left.
Result<Module> convertModule(const Environment& environment, const orvanta::Module& module);

}  // namespace orvanta::docs
