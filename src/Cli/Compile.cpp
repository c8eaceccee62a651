#include "Cli/Compile.h"

#include <absl/container/flat_hash_set.h>

#include "Cli/Console.h"
#include "Cli/Discovery.h"
#include "Language/Orvanta/Errors/JSONReport.h"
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

void printPages(const Options& options, MultipleErrors warnings, MultipleErrors errors) {
  PPEOptions style{.codeColor = errorStreamHasColor() ? std::optional(defaultCodeColor) : std::nullopt,
                   .fullHints = options.optFullHints,
                   .relativeDir = currentDirectory()};
  if (!warnings.empty()) printError(prettyPrintMultipleWarnings(style, warnings) + '\n');
  if (!errors.empty()) printError(prettyPrintMultipleErrors(style, errors) + '\n');
}

}  // namespace

std::optional<Interfaces> compile(const std::vector<std::string>& inputs, const std::string& outputDirectory,
                                  const Options& options, ReportFormat format) {
  std::vector<std::string> paths = expandInputs(inputs);
  if (paths.empty()) {
    printError("zemtal compile: No input files.\nUsage: For basic information, try the `--help' option.\n");
    return std::nullopt;
  }

  Warnings warnings;
  Result<Interfaces> outcome = build(readUTF8FilesT(paths), outputDirectory, options, warnings);

  MultipleErrors errors = outcome ? MultipleErrors() : outcome.error();
  if (format == ReportFormat::Json)
    printError(renderJson(toJSONResult(options.optFullHints, warnings.all(), errors)) + '\n');
  else
    printPages(options, warnings.all(), errors);
  if (!outcome) return std::nullopt;
  return std::move(*outcome);
}

}  // namespace zemtal
