#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Supply.h"

namespace orvanta {

/// Expands pattern guards and lists of guards into nested cases. Afterwards an alternative has one unguarded
/// right-hand side, or some with one condition each, which fall through to the next alternative. This runs after type
/// checking.
List<Declaration> desugarCaseGuards(Supply& supply, List<Declaration> declarations);

}  // namespace orvanta
