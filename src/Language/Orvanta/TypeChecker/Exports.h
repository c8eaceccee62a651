#pragma once

#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/References.h"

namespace orvanta {

/// Fails for the first export of a checked module that needs a type, kind, class or member which the module hides.
Result<> checkModuleExports(const Environment& environment, List<DeclarationRef> exports);

}  // namespace orvanta
