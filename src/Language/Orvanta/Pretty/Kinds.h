#pragma once

#include <string>

#include "Language/Orvanta/Kinds.h"

namespace orvanta {

/// The whole kind on one line. Only the kinds of `Prim` itself go without their module.
std::string prettyPrintKind(Kind kind);

}  // namespace orvanta
