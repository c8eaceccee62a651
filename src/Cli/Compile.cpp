#include "Cli/Compile.h"

#include <absl/container/flat_hash_set.h>

#include "Cli/Console.h"
#include "Cli/Discovery.h"
#include "Language/Orvanta/Errors/Render.h"
#include "Language/Orvanta/Make/FileSystem.h"
#include "Language/Zemtal/Make/FileActions.h"

namespace zemtal {
namespace {

std::vector<std::string> expandInputs(const std::vector<std::string>& inputs) {
  std::vector<std::string> paths;
  absl::flat_hash_set<std::string> seen;
  for (const std::string& input : inputs) {
    std::vector<std::string> matches = expandInput(input);
    if (matches.empty()) printError("zemtal compile: No files found using pattern: " + input + '\n');
    for (const std::string& path : matches) {
      if (seen.insert(path).second) paths.push_back(path);
    }
  }
  return paths;
}

Result<Interfaces> build(const std::vector<SourceFile>& files, const std::string& outputDirectory,
                         const Options& options, Warnings& warnings) {
  std::vector<PartialResult> modules = TRY(parseModulesFromFiles(files));
  ModulePaths sources;
  for (const PartialResult& module : modules) sources[module.prHeader.msModuleName] = module.source->path.str();
  auto actions = buildMakeActions(options, {outputDirectory, sources, inferForeignModules(sources)}, printOutput);
  return make(*actions, warnings, modules);
}

}  // namespace

std::optional<Interfaces> compile(const std::vector<std::string>& inputs, const std::string& outputDirectory,
                                  const Options& options) {
  std::vector<std::string> paths = expandInputs(inputs);
  if (paths.empty()) {
    printError("zemtal compile: No input files.\nUsage: For basic information, try the `--help' option.\n");
    return std::nullopt;
  }

  Warnings warnings;
  Result<Interfaces> outcome = build(readUTF8FilesT(paths), outputDirectory, options, warnings);

  PPEOptions style{
      .codeColor = errorStreamHasColor(), .fullHints = options.optFullHints, .relativeDir = currentDirectory()};
  if (MultipleErrors all = warnings.all(); !all.empty()) printError(prettyPrintMultipleWarnings(style, all) + '\n');
  if (outcome) return std::move(*outcome);
  printError(prettyPrintMultipleErrors(style, outcome.error()) + '\n');
  return std::nullopt;
}

}  // namespace zemtal
