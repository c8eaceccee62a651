#pragma once

#include "Language/Orvanta/AST/References.h"
#include "Language/Orvanta/Environment.h"

namespace orvanta {

/// Fails for the first export of a checked module that needs a type, kind, class or member which the module hides.
Result<> checkModuleExports(const Environment& environment, List<DeclarationRef> exports);

}  // namespace orvanta
