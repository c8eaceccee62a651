#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "Language/Orvanta/Make/Sources.h"
#include "Language/Orvanta/ModuleInterface.h"
#include "Language/Zemtal/Make/Actions.h"

namespace zemtal {

/// What an earlier build left of a module that need not be compiled again.
struct Prebuilt {
  Timestamp prebuiltStamp;
  std::shared_ptr<const ModuleInterface> prebuiltInterface;
};

struct PlannedModule {
  const PartialResult* parsed = nullptr;
  std::vector<size_t> imports;  ///< by position in the plan
  CacheInfo cacheInfo;          ///< what to remember of its inputs if it succeeds
  std::optional<Prebuilt> prebuilt;

  ModuleName name() const { return parsed->prHeader.msModuleName; }
};

/// The modules in build order.
using BuildPlan = std::vector<PlannedModule>;

/// Decides which modules are prebuilt: those with unchanged inputs, whose dependencies are prebuilt and no newer.
Result<BuildPlan> constructPlan(MakeActions& actions, const CacheDb& cacheDb, std::span<const PartialResult> modules,
                                const BuildOrder& order);

}  // namespace zemtal
