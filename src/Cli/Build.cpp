#include <cstdlib>
#include <ranges>
#include <set>

#include <unistd.h>

#include "Cli/Commands.h"
#include "Cli/Compile.h"
#include "Cli/Discovery.h"
#include "Cli/External.h"
#include "Cli/FolderLock.h"
#include "Language/Orvanta/Make/FileSystem.h"

namespace zemtal {
namespace {

using Modules = std::set<std::string>;

constexpr std::string_view kCore = ".core";

// What other programs are asked to do with the files in `ebin`.
class OutputDirectory {
 public:
  explicit OutputDirectory(std::string path) : path_(std::move(path)) {}

  // One run of `erlc` for all of them, which fails unless it writes each `.beam`.
  void compileTogether(const Modules& modules) const {
    std::vector<std::string> arguments{"-o", path_};
    std::vector<std::string> beams;
    for (const std::string& module : modules) {
      // `erlc` writes to this name first, and would follow a link.
      ::unlink(pathOf(module + ".bea#").c_str());
      arguments.push_back(pathOf(module).append(kCore));
      beams.push_back(pathOf(module).append(".beam"));
    }
    if (!modules.empty()) runExternal("erlc", arguments, beams);
  }

  // One run of `erlc` for each, after which its `.core` file is removed.
  void compileEach(const Modules& modules) const {
    for (const std::string& name : listFilesWithSuffix(kCore, path_)) {
      std::string module = name.substr(0, name.size() - kCore.size());
      if (!modules.contains(module)) continue;
      compileTogether({module});
      remove(name);
    }
  }

  void removeAll(std::string_view suffix) const {
    for (const std::string& name : listFilesWithSuffix(suffix, path_)) remove(name);
  }

 private:
  void remove(const std::string& name) const { runExternal("rm", {pathOf(name)}); }
  std::string pathOf(const std::string& name) const { return path_ + '/' + name; }

  std::string path_;
};

Modules modulesBelow(const std::string& directory, const Interfaces& built) {
  Modules modules;
  for (const auto& interface : built) {
    if (interface->externs.efSourceSpan.spanName.view().starts_with(directory + '/'))
      modules.insert(runModuleName(interface->externs.efModuleName));
  }
  return modules;
}

// The modules outside the project that it imports, directly or not.
Modules modulesNeededBy(const Modules& project, const Interfaces& built) {
  Modules reached = project;
  Modules needed;
  for (const auto& interface : std::views::reverse(built)) {
    std::string name = runModuleName(interface->externs.efModuleName);
    if (!reached.contains(name)) continue;
    if (!project.contains(name)) needed.insert(name);
    for (const ExternsImport& import : interface->externs.efImports) reached.insert(runModuleName(import.eiModule));
  }
  return needed;
}

}  // namespace

int buildProject(const std::string& installedLibrary) {
  std::string root = currentDirectory();
  FileDescriptor held = holdFolderForBuild(root);
  bool libraryIsInstalled = isDirectory(installedLibrary);
  std::vector<std::string> sources =
      findSourceFiles(libraryIsInstalled ? installedLibrary : root + "/.deps/zemtal/lib");
  for (std::string& source : findSourceFiles(root + "/src")) sources.push_back(std::move(source));

  std::string ebin = root + "/ebin";
  removeDirectoryRecursive(ebin);
  createDirectory(ebin);
  std::optional<Interfaces> built = compile(sources, ebin, driverOptions);
  if (!built) return EXIT_FAILURE;

  OutputDirectory output(ebin);
  Modules project = modulesBelow(root + "/src", *built);
  // An installed library has its `.beam` files where `erl` finds them; a cloned one has none.
  if (!libraryIsInstalled) output.compileTogether(modulesNeededBy(project, *built));
  output.compileEach(project);
  output.removeAll(".info");
  output.removeAll(kCore);
  return EXIT_SUCCESS;
}

int buildLibraries() {
  std::string root = currentDirectory();
  FileDescriptor held = holdFolderForBuild(root);
  std::vector<std::string> sources = findSourceFiles(root + "/lib");

  std::string ebin = root + "/ebin";
  if (!isDirectory(ebin)) createDirectory(ebin);
  OutputDirectory output(ebin);
  output.removeAll(".beam");
  std::optional<Interfaces> built = compile(sources, ebin, driverOptions);
  if (!built) return EXIT_FAILURE;

  output.compileEach(modulesBelow(root + "/lib", *built));
  output.removeAll(kCore);  // left by a build that failed, and their sources are gone
  output.removeAll(".info");
  output.removeAll(".json");
  return EXIT_SUCCESS;
}

}  // namespace zemtal
