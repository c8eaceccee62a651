#pragma once

// From a type as it was written to one that values can be checked against.

#include "Language/Orvanta/TypeChecker/Kinds.h"

namespace orvanta {

/// Fails unless `kind`, the kind of `type`, is that of values.
Result<> requireKindType(Type type, Kind kind);

/// Checks that an annotation is a type of values, and gives the variables of its leading quantifiers.
Result<ScopedVars> checkAnnotationKind(CheckState& state, Type annotation);

/// Puts an unknown in the place of each wildcard, and warns of it.
Type replaceTypeWildcards(CheckState& state, Type type);

/// Expands the synonyms and gives the quantifiers their scopes.
Result<Type> expandType(CheckState& state, Type type);

/// Replaces the wildcards first.
inline Result<Type> prepareType(CheckState& state, Type type) {
  return expandType(state, replaceTypeWildcards(state, type));
}

/// Checks a value against its prepared annotation, whose variables are in scope for the annotations inside the value.
Result<TypedValue> checkWithScopedVars(CheckState& state, ScopedVars variables, Expr value, Type annotation);

}  // namespace orvanta
