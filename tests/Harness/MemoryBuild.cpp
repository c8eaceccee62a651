/*
 * Runs the compiler's make on texts held in memory. `run` parses the `.zt` files and passes them
 * to `make`, which turns to MemoryActions for stamps, earlier interfaces and code generation. The
 * answers come from the given files and from an earlier build, while generated modules and the
 * cache database go into the new build. The actions hold references to all three, which must
 * outlive them.
 */
#include "Harness/MemoryBuild.h"

#include <atomic>
#include <mutex>

#include "Language/CoreErlang/Pretty.h"
#include "Language/Orvanta/Errors/Render.h"
#include "Language/Zemtal/Make/FileActions.h"
#include "Language/Zemtal/Make/Translator.h"

namespace zemtal::testing {
namespace {

class MemoryActions final : public MakeActions {
 public:
  MemoryActions(const Files& files, std::span<const PartialResult> modules, const MemoryBuild& earlier,
                MemoryBuild& build)
      : files_(files), earlier_(earlier), build_(build) {
    for (const PartialResult& module : modules) sources_[module.prHeader.msModuleName] = module.source->path.str();
    // These point into the interfaces of the earlier build, which must stay unchanged while the
    // actions are in use.
    for (const auto& interface : earlier.interfaces) prebuilt_[interface->externs.efModuleName] = &interface->externs;
  }

  void reportProgress(ModuleName) override {}

  Result<> generateCode(const corefn::Module& module, DeferredDocs) override {
    std::optional<SourceFile> foreign;
    if (auto file = files_.find(foreignPathOf(sources_.at(module.cmName))); file != files_.end())
      foreign = {Symbol(file->first), file->second};
    // What an import exports is looked up in the earlier build; `at` throws if that build did not
    // generate the module.
    auto earlierInfo = [&](ModuleName import) -> Result<ModInfo> { return earlier_.generated.at(import).info; };
    core_erlang::Module translated = TRY(translator_.translate(module, foreign, earlierInfo));
    GeneratedModule generated{core_erlang::pretty(translated), modInfoOf(translated.exports)};
    // Translation and printing are done before the lock is taken. It covers only the insertion
    // into the map that all modules share.
    std::lock_guard lock(mutex_);
    build_.generated[module.cmName] = std::move(generated);
    return {};
  }

  // Texts have no times. Each build gets its own, which leaves the matter to the hashes.
  Result<InputStamps> inputFileStamps(ModuleName module) override {
    InputStamps stamps;
    for (const std::string& path : {sources_.at(module), foreignPathOf(sources_.at(module))}) {
      // The hash is a function that refers to the text in `files_` and does not copy it, so the
      // stamps must not be used once the files are gone. A source with no foreign file gets only
      // its own stamp.
      if (files_.contains(path)) stamps[path] = {now_, [&text = files_.at(path)] { return hash(text); }};
    }
    return stamps;
  }

  Result<std::optional<Timestamp>> outputFileStamp(ModuleName module) override {
    // Only what the earlier build generated itself has an output. A module that was prebuilt for
    // that build too is not in its `generated` and gets no stamp here.
    return earlier_.generated.contains(module) ? std::optional(Timestamp()) : std::nullopt;
  }

  Result<std::optional<ExternsFile>> loadExterns(ModuleName module) override {
    return prebuilt_.contains(module) ? std::optional(*prebuilt_.at(module)) : std::nullopt;
  }

  Result<CacheDb> loadCacheDb() override { return earlier_.cacheDb; }

  Result<> storeCacheDb(const CacheDb& database) override {
    build_.cacheDb = database;
    return {};
  }

 private:
  static inline std::atomic<int64_t> buildCount_;

  // The count is atomic, so builds that run at the same time get different days too: the first has
  // 1, the next 2.
  Timestamp now_{.day = ++buildCount_};
  const Files& files_;
  const MemoryBuild& earlier_;
  MemoryBuild& build_;
  ModulePaths sources_;
  std::map<ModuleName, const ExternsFile*> prebuilt_;
  Translator translator_;
  std::mutex mutex_;
};

Result<> run(const Files& files, const MemoryBuild& earlier, Warnings& warnings, MemoryBuild& build) {
  std::vector<SourceFile> sources;
  for (const auto& [path, text] : files) {
    if (path.ends_with(".zt")) sources.push_back({Symbol(path), text});
  }
  std::vector<PartialResult> modules = TRY(parseModulesFromFiles(sources));
  MemoryActions actions(files, modules, earlier, build);
  // If this fails, TRY returns before the assignment and the interfaces stay empty, but modules
  // already generated remain in the build.
  build.interfaces = TRY(make(actions, warnings, modules));
  return {};
}

}  // namespace

MemoryBuild buildInMemory(const Files& files, const MemoryBuild& earlier) {
  Arena arena;
  ArenaScope scope(arena);
  MemoryBuild build;
  Warnings warnings;
  PPEOptions plain{.codeColor = std::nullopt};
  // Errors from parsing and from make both arrive here and become pages. Warnings are rendered
  // whatever the outcome.
  if (Result<> outcome = run(files, earlier, warnings, build); !outcome)
    build.errors = prettyPrintMultipleErrors(plain, outcome.error());
  if (MultipleErrors all = warnings.all(); !all.empty()) build.warnings = prettyPrintMultipleWarnings(plain, all);
  return build;
}

}  // namespace zemtal::testing
