#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Make/Sources.h"
#include "Language/Orvanta/ModuleInterface.h"
#include "Language/Zemtal/Make/Actions.h"

namespace zemtal {

/// The modules of a build, each after all that it imports.
using Interfaces = std::vector<std::shared_ptr<const ModuleInterface>>;

/// Builds the modules, as many at a time as their imports allow. Whatever the scheduling, the warnings come in build
/// order, and the errors of all failed modules in the order of their names; what imports a failed module is skipped.
/// The caller needs a large stack.
Result<Interfaces> make(MakeActions& actions, Warnings& warnings, std::span<const PartialResult> modules);

}  // namespace zemtal
