/*
 * Carries out a build's actions on the file system. Generating code reads the optional foreign
 * file, translates the module, and writes its Core Erlang and then its list of exports. That list
 * lets a later build call into the module without translating it again. The remaining actions
 * supply the time stamps, externs and cache from which the plan is made.
 */
#include "Language/Zemtal/Make/FileActions.h"

#include <algorithm>
#include <cerrno>

#include "Language/CoreErlang/Pretty.h"
#include "Language/Orvanta/Docs/Json.h"
#include "Language/Orvanta/Docs/Prim.h"
#include "Language/Orvanta/Make/GuardedFiles.h"
#include "Language/Zemtal/Make/InfoFile.h"
#include "Language/Zemtal/Make/Translator.h"

namespace zemtal {
namespace {

std::string targetFileName(OutputKind target, ModuleName module) {
  switch (target) {
    case OutputKind::JS: return runModuleName(module) + ".core";
    case OutputKind::JSSourceMap: return "index.js.map";
    case OutputKind::CoreFn: return "corefn.json";
    case OutputKind::Docs: return "docs.json";
  }
  internalError("unknown output target");
}

// Many jobs share one object. The options and paths do not change after construction, and the
// translator does its own locking, so the methods here need no lock.
class FileActions final : public MakeActions {
 public:
  FileActions(Options options, BuildFiles files, std::function<void(std::string_view)> print)
      : options_(std::move(options)), files_(std::move(files)), print_(std::move(print)) {}

  void reportProgress(ModuleName module) override { print_("Compiling " + runModuleName(module) + '\n'); }

  Result<> generateCode(const corefn::Module& module, DeferredDocs) override {
    std::optional<SourceFile> foreign = TRY(readForeignFile(module.cmName));
    // The callback reads an `.info` file only for an import that the translator does not know yet.
    core_erlang::Module translated =
        TRY(translator_.translate(module, foreign, [&](ModuleName import) { return readModInfo(import); }));
    TRY(guardFileAction("Write core erlang file",
                        [&] { writeFile(outputPath(module.cmName, ".core"), core_erlang::pretty(translated)); }));
    // Written from the translated exports, the same list that the translator remembers, so
    // importers see the same arities whether they get them from memory or from the file.
    return guardFileAction("write module information ",
                           [&] { writeFile(outputPath(module.cmName, ".info"), renderModInfo(translated.exports)); });
  }

  Result<> writePrimDocs() override {
    if (!options_.optTargets.contains(OutputKind::Docs)) return {};
    for (const docs::Module& module : docs::primModules())
      TRY(writeJSONFile(targetPath(OutputKind::Docs, module.name), renderJson(toJSON(module))));
    return {};
  }

  Result<InputStamps> inputFileStamps(ModuleName module) override {
    // Each module must have a source path, whereas a foreign path is optional and is passed over
    // when absent.
    if (!files_.sources.contains(module)) internalError("Module has no filename in 'make'");
    InputStamps stamps;
    for (const ModulePaths* paths : {&files_.sources, &files_.foreigns}) {
      if (!paths->contains(module)) continue;
      const std::string& path = paths->at(module);
      Timestamp modified = TRY(getTimestamp(path));
      // The hash is a function and not a value, so a file's contents are read only if someone asks
      // for it. The captured path is the string inside `files_`, which outlives the loop.
      stamps[path] = {modified, [&path] { return hashFile(path); }};
    }
    return stamps;
  }

  // The oldest time counts, because an import that is newer than even one output makes the module
  // outdated. With times 8 and 5 the result is 5.
  Result<std::optional<Timestamp>> outputFileStamp(ModuleName module) override {
    std::optional<Timestamp> oldest = TRY(getTimestampMaybe(externsPath(module)));
    for (OutputKind target : options_.optTargets) {
      std::optional<Timestamp> stamp = TRY(getTimestampMaybe(targetPath(target, module)));
      oldest = std::min(oldest, stamp);  // an absent time is the least of all
    }
    return oldest;
  }

  Result<std::optional<ExternsFile>> loadExterns(ModuleName module) override {
    return readExternsFile(externsPath(module));
  }

  Result<CacheDb> loadCacheDb() override {
    std::optional<std::string> text = TRY(readJSONFile(cacheDbPath()));
    // Absent or undecodable text gives an empty database, so a damaged cache means lost records
    // and not a failed build. An error from `readJSONFile` itself still ends the build.
    return text ? decodeCacheDb(*text).value_or(CacheDb()) : CacheDb();
  }

  Result<> storeCacheDb(const CacheDb& database) override {
    return writeJSONFile(cacheDbPath(), encodeCacheDb(database));
  }

 private:
  Result<std::optional<SourceFile>> readForeignFile(ModuleName module) const {
    // Having no foreign file is a success with an empty value, not an error.
    if (!files_.foreigns.contains(module)) return std::nullopt;
    const std::string& path = files_.foreigns.at(module);
    return guardFileAction("read Main.core",
                           [&] { return std::optional(SourceFile{Symbol(path), readUtf8File(path)}); });
  }

  Result<ModInfo> readModInfo(ModuleName module) const {
    return guardFileAction("read module infor", [path = outputPath(module, ".info")] {
      std::optional<ModInfo> info = parseModInfo(readUtf8File(path));
      // Thrown so that a file with malformed contents is reported through `guardFileAction`, just
      // like one that cannot be read.
      if (!info) throw FileError(path, "readFile", EINVAL, "not a list of names and arities");
      return std::move(*info);
    });
  }

  std::string externsPath(ModuleName module) const { return inModuleDirectory(module, "externs.json"); }
  std::string cacheDbPath() const { return joinPath(files_.outputDirectory, "cache-db.json"); }

  // With the output directory `out`, module `Main` and `.info` this gives `out/Main.info`.
  std::string outputPath(ModuleName module, const char* extension) const {
    return joinPath(files_.outputDirectory, runModuleName(module) + extension);
  }

  std::string inModuleDirectory(ModuleName module, std::string_view name) const {
    return joinPath(files_.outputDirectory, joinPath(runModuleName(module), name));
  }

  std::string targetPath(OutputKind target, ModuleName module) const {
    return inModuleDirectory(module, targetFileName(target, module));
  }

  Options options_;
  BuildFiles files_;
  std::function<void(std::string_view)> print_;
  // One translator serves the whole build, so what it remembers of one module reaches the jobs of
  // its importers.
  Translator translator_;
};

}  // namespace

std::string foreignPathOf(std::string_view sourcePath) {
  // Whichever of the dot and the slash comes last decides. `src/Main.x` ends in a dot part and
  // becomes `src/Main.core`. In `a.b/Main` the slash comes last, so the dot belongs to a directory
  // and the result is `a.b/Main.core`.
  size_t last = sourcePath.find_last_of("./");
  bool hasExtension = last != std::string_view::npos && sourcePath[last] == '.';
  return std::string(hasExtension ? sourcePath.substr(0, last) : sourcePath) + ".core";
}

ModulePaths inferForeignModules(const ModulePaths& sources) {
  ModulePaths foreigns;
  for (const auto& [module, source] : sources) {
    std::string path = foreignPathOf(source);
    // A directory that happens to have this name does not count as a foreign file.
    if (pathExists(path) && !isDirectory(path)) foreigns.emplace(module, path);
  }
  return foreigns;
}

std::unique_ptr<MakeActions> buildMakeActions(const Options& options, BuildFiles files,
                                              std::function<void(std::string_view)> print) {
  return std::make_unique<FileActions>(options, std::move(files), std::move(print));
}

}  // namespace zemtal
