#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Errors.h"

namespace orvanta {

/// Warns of shadowed names, and of shadowed and unused type variables, in a module as it was parsed.
void lint(Warnings& warnings, const Module& module);

}  // namespace orvanta
