#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Exports.h"

namespace orvanta {

/// Every name that the module declares. Fails at the first clash among its types, data constructors and classes.
Result<Exports> findExportable(const Module& module);

}  // namespace orvanta
