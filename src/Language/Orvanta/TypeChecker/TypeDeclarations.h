#pragma once

#include "Language/Orvanta/TypeChecker/CheckState.h"

namespace orvanta {

/// Infers the kind of a `DataDeclaration` or a `TypeSynonymDeclaration`, and adds it to the environment.
Result<> checkTypeDeclaration(CheckState& state, Declaration declaration);

/// The same for such declarations that refer to one another.
Result<> checkDataBindingGroup(CheckState& state, List<Declaration> members);

}  // namespace orvanta
