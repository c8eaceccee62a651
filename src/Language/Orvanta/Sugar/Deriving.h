#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Supply.h"

namespace orvanta {

/// Gives each `derive instance` its members, and each `derive newtype instance` the dictionary that it borrows.
Result<Module> deriveInstances(Supply& supply, Warnings& warnings, const Dependencies& dependencies, Module module);

}  // namespace orvanta
