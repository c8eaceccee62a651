/*
 * Turns the sorted modules into a plan and decides which of them can keep their earlier output.
 * Each module's files are examined in parallel and on their own. Only when all of that is done
 * does a sequential pass compare modules with their imports.
 */
#include "Language/Zemtal/Make/BuildPlan.h"

#include <algorithm>

#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Make/Jobs.h"

namespace zemtal {
namespace {

Result<std::optional<Prebuilt>> findExistingOutput(MakeActions& actions, ModuleName module) {
  std::optional<Timestamp> stamp = TRY(actions.outputFileStamp(module));
  if (!stamp) return std::nullopt;
  std::optional<ExternsFile> externs = TRY(actions.loadExterns(module));
  // Externs that name another module count as no output at all, so the module is compiled.
  if (!externs || externs->efModuleName != module) return std::nullopt;
  return Prebuilt{*stamp, makeModuleInterface(*externs)};
}

Result<> examineFiles(MakeActions& actions, const CacheDb& cacheDb, PlannedModule& module) {
  InputStamps inputs = TRY(actions.inputFileStamps(module.name()));
  CacheCheck check = TRY(checkChanged(cacheDb, module.name(), inputs));
  module.cacheInfo = std::move(check.updated);
  if (check.unchanged) module.prebuilt = TRY(findExistingOutput(actions, module.name()));
  return {};
}

// The direct imports speak for the others: each was kept only if it is no older than its own.
void dropOutdatedOutput(BuildPlan& plan) {
  // One pass is enough because imports come earlier in the plan and are already decided. If A has
  // stamp 5 and its importer B has 3, B is dropped, and then so is C, which imports B. Equal
  // stamps are kept.
  for (PlannedModule& module : plan) {
    auto outdates = [&](size_t import) {
      return !plan[import].prebuilt || plan[import].prebuilt->prebuiltStamp > module.prebuilt->prebuiltStamp;
    };
    // The test of `module.prebuilt` must come first, since `outdates` dereferences it.
    if (module.prebuilt && std::ranges::any_of(module.imports, outdates)) module.prebuilt.reset();
  }
}

}  // namespace

Result<BuildPlan> constructPlan(MakeActions& actions, const CacheDb& cacheDb, std::span<const PartialResult> modules,
                                const BuildOrder& order) {
  BuildPlan plan;
  // The plan points into `modules`, which must therefore outlive it.
  for (size_t i = 0; i < modules.size(); ++i) plan.push_back({&modules[order.inputPositions[i]], order.imports[i]});
  for (const Result<>& outcome :
       inParallel(plan.size(), [&](size_t i) { return examineFiles(actions, cacheDb, plan[i]); }))
    TRY(outcome);
  dropOutdatedOutput(plan);
  return plan;
}

}  // namespace zemtal
