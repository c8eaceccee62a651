#pragma once

#include <string>

#include "Language/Orvanta/AST/Binders.h"

namespace orvanta {

/// The pattern on one line, without its type annotations.
std::string prettyPrintBinder(Binder binder);
/// The same as an argument: a constructor with arguments is in parentheses.
std::string prettyPrintBinderAtom(Binder binder);

}  // namespace orvanta
