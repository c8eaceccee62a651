#pragma once

#include "Language/Orvanta/Docs/Types.h"

namespace orvanta::docs {

/// The documentation of the seven built-in modules, `Prim` first. The first call builds it.
List<Module> primModules();

}  // namespace orvanta::docs
