#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Docs/Types.h"

namespace orvanta::docs {

/// The documentation of what a module exports, from its text alone: a value without a signature gets a wildcard for its
/// type. An instance is listed under each class and type of the module that has a name from its head.
Module convertSingleModule(const orvanta::Module& module);

}  // namespace orvanta::docs
