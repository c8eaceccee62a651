#pragma once

#include "Language/Orvanta/Sugar/Names/Imports.h"

namespace orvanta {

/// Checks the module's export list and spells it out: one item for each exported name, every type with its
/// constructors, what is defined elsewhere as a `ReExportRef`, and the `module` items as they were written.
Result<List<DeclarationRef>> resolveExports(Warnings& warnings, const Module& module, const Imports& imports,
                                            const Exports& own);

}  // namespace orvanta
