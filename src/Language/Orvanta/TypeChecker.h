#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Supply.h"

namespace orvanta {

/// Checks a desugared module and its export list. In the result, values carry their types and pass dictionaries; what
/// the module declares is left in `environment.own()`. The first declaration that fails ends the check.
Result<Module> typeCheckModule(Supply& supply, Warnings& warnings, Environment& environment, Module module);

}  // namespace orvanta
