#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Result.h"
#include "Language/Orvanta/Supply.h"

namespace orvanta {

/// Follows each class by the type of its dictionaries and an accessor for each member, and each instance by its
/// dictionary. Instances whose class and types are all exported join the export list.
Result<Module> desugarTypeClasses(Supply& supply, const Dependencies& dependencies, Module module);

}  // namespace orvanta
