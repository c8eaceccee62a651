#pragma once

#include "Language/Orvanta/Sugar/Names/Rename.h"

namespace orvanta {

/// Warns of imports that the module does not need, repeats, or should spell out. Its export list must be resolved.
void lintImports(Warnings& warnings, const Module& module, const Imports& imports, const UsedNames& used);

}  // namespace orvanta
