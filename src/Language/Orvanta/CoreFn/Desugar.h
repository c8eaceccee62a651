#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/CoreFn/Module.h"
#include "Language/Orvanta/Environment.h"

namespace orvanta::corefn {

/// Translates a checked module whose guards are single conditions and whose values are in binding groups.
Module moduleToCoreFn(const Environment& environment, const orvanta::Module& module);

}  // namespace orvanta::corefn
