#pragma once

#include "Language/Orvanta/AST/Declarations.h"

namespace orvanta {

/// The declarations that the module's export list makes visible, in the order of that list, without hidden
/// constructors and without instances that mention a hidden class or type.
List<Declaration> exportedDeclarations(const Module& module);

}  // namespace orvanta
