#pragma once

#include "Language/Orvanta/TypeChecker/CheckState.h"

namespace orvanta {

/// Fails if the binders bind one name twice.
Result<> checkNamesAreDistinct(List<Binder> binders);

/// Checks that each binder fits the type at its position, and then binds their names in the current scope.
Result<> bindPatterns(CheckState& state, List<Binder> binders, List<Type> types);

/// The name that a lambda binds. Desugaring has made a `case` of every other pattern.
Ident parameterName(const Abs& function);

/// Whether the binder looks into its value, so that the value's type must be instantiated.
bool binderNeedsInstantiation(Binder binder);

}  // namespace orvanta
