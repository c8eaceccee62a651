#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Errors.h"

namespace orvanta {

/// Resolves a module's imports and exports, and qualifies each name that is not local by the module that defines it.
/// The export list of the result is complete. Imports that are unused or badly written draw their warnings here.
Result<Module> desugarImports(Warnings& warnings, const Dependencies& dependencies, Module module);

}  // namespace orvanta
