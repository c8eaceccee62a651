#pragma once

#include "Language/Orvanta/Errors.h"

namespace orvanta {

/// Warns, at `span`, of each quantifier of the type that binds a name again, then of each whose variable is not used.
void lintTypeVariables(Warnings& warnings, SourceSpan span, List<TypeArgument> inScope, Type type);

}  // namespace orvanta
