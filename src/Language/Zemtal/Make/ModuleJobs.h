#pragma once

#include <memory>
#include <vector>

#include "Language/Orvanta/ModuleInterface.h"
#include "Language/Zemtal/Make/BuildPlan.h"

namespace zemtal {

/// A module with neither an interface nor errors was skipped, because one that it imports has no interface.
struct BuildJobResult {
  std::shared_ptr<const ModuleInterface> interface;
  MultipleErrors warnings;
  MultipleErrors errors;
};

/// Runs a job for each module, and gives the results in the plan's order. A job starts when the last of its imports
/// ends, so no thread ever waits for one.
std::vector<BuildJobResult> runModuleJobs(MakeActions& actions, const BuildPlan& plan);

}  // namespace zemtal
