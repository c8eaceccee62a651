#pragma once

#include "Language/Orvanta/Errors.h"

namespace orvanta {

/// Rewrites the types that a message holds: those of its hints, outermost first, then those of its body, each in field
/// order. Types inside expressions stay as they are, and so do those of `EscapedSkolem`, `MissingClassMember` and
/// `UserDefinedWarning`.
ErrorMessage onTypesInErrorMessage(const ErrorMessage& message, FunctionRef<Type(Type)> rewrite);

}  // namespace orvanta
