/*
 * Runs a whole build. The headers are checked first, so a bad module name ends the build before
 * the actions are called. Then the cache database is loaded, the modules are sorted and planned,
 * and the jobs run. The results are gathered in plan order into interfaces, warnings, failures and
 * an updated cache.
 */
#include "Language/Zemtal/Make.h"

#include <map>

#include "Language/Zemtal/Make/BuildPlan.h"
#include "Language/Zemtal/Make/ModuleJobs.h"

namespace zemtal {
namespace {

Result<> checkNoPrimModules(std::span<const ModuleSignature> headers) {
  for (const ModuleSignature& header : headers) {
    if (isBuiltinModuleName(header.msModuleName))
      return fail(header.msSourceSpan, CannotDefinePrimModules{header.msModuleName});
  }
  return {};
}

Result<> checkNamesAreUnique(std::span<const ModuleSignature> headers) {
  std::map<ModuleName, std::vector<SourceSpan>> definitions;
  for (const ModuleSignature& header : headers) definitions[header.msModuleName].push_back(header.msSourceSpan);
  // For headers A, B, A the map holds two spans for A and one for B, so A gives a single error
  // that carries both positions.
  return parU(definitions, [](const auto& definition) -> Result<> {
    const auto& [name, spans] = definition;
    if (spans.size() == 1) return {};
    return fail(addHint(PositionedError{spans}, errorMessage(DuplicateModule{name})));
  });
}

}  // namespace

Result<Interfaces> make(MakeActions& actions, Warnings& warnings, std::span<const PartialResult> modules) {
  std::vector<ModuleSignature> headers;
  for (const PartialResult& module : modules) headers.push_back(module.prHeader);
  TRY(checkNoPrimModules(headers));
  TRY(checkNamesAreUnique(headers));

  CacheDb cacheDb = TRY(actions.loadCacheDb());
  BuildOrder order = TRY(sortModules(headers));
  BuildPlan plan = TRY(constructPlan(actions, cacheDb, modules, order));
  std::vector<BuildJobResult> results = runModuleJobs(actions, plan);

  Interfaces interfaces;
  std::map<ModuleName, MultipleErrors> failures;
  for (size_t i = 0; i < plan.size(); ++i) {
    for (const ErrorMessage& warning : results[i].warnings) warnings.add(warning);
    if (results[i].interface != nullptr) {
      interfaces.push_back(std::move(results[i].interface));
      cacheDb[plan[i].name()] = std::move(plan[i].cacheInfo);
    } else {
      // A skipped module comes here too, with no errors of its own. Its cache record goes as well,
      // so the next build has nothing to match its inputs against.
      failures[plan[i].name()] = results[i].errors;
      cacheDb.erase(plan[i].name());
    }
  }
  // Stored before the failures are returned, so that a failed build still remembers the modules
  // that succeeded.
  TRY(actions.storeCacheDb(cacheDb));
  TRY(actions.writePrimDocs());
  TRY(parU(failures, [](const auto& failure) -> Result<> { return Failure(failure.second); }));
  return interfaces;
}

}  // namespace zemtal
