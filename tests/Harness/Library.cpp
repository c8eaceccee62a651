/*
 * Indexes the library's sources by module name and finds those that a program needs by following
 * imports. The constructor reads each source, with the foreign file beside it if there is one, and
 * keeps the imports from its header. After that the index is only read, and neededBy walks it from
 * the imports of the program's own headers.
 */
#include "Harness/Library.h"

#include <set>

#include "Cli/Discovery.h"
#include "Language/Orvanta/CST/Parse.h"
#include "Language/Orvanta/Make/FileSystem.h"
#include "Language/Zemtal/Make/FileActions.h"

namespace zemtal::testing {
namespace {

// Another kind of file and a header that does not parse both give nullopt. The constructor throws
// on that, while neededBy passes over the file.
std::optional<ModuleSignature> signatureOf(const std::string& path, std::string_view text) {
  if (!path.ends_with(".zt")) return std::nullopt;
  Result<Module> header = cst::parseModuleHeader(Symbol(path), text);
  return header ? std::optional(moduleSignature(*header)) : std::nullopt;
}

}  // namespace

Library::Library() {
  auto shortened = [](const std::string& path) { return std::string(makeRelative(ZEMTAL_SOURCE_DIR, path)); };
  for (const std::string& path : findSourceFiles(ZEMTAL_SOURCE_DIR "/lib")) {
    std::string text = readFile(path);
    std::optional<ModuleSignature> signature = signatureOf(path, text);
    if (!signature) throw std::runtime_error("the header of " + path + " does not parse");
    Entry& entry = modules_[signature->msModuleName];
    entry.files[shortened(path)] = text;
    if (std::string foreign = foreignPathOf(path); pathExists(foreign))
      entry.files[shortened(foreign)] = readFile(foreign);
    for (const auto& import : signature->msImports) entry.imports.push_back(import.first);
  }
}

Files Library::neededBy(const Files& program) const {
  std::set<ModuleName> present;
  std::vector<ModuleName> wanted;
  for (const auto& [path, text] : program) {
    std::optional<ModuleSignature> signature = signatureOf(path, text);
    if (!signature) continue;
    present.insert(signature->msModuleName);
    for (const auto& import : signature->msImports) wanted.push_back(import.first);
  }

  Files needed;
  // The list grows while it is walked, and growing may move its storage, so the loop goes by index
  // and not by iterator.
  for (size_t i = 0; i < wanted.size(); ++i) {
    auto module = modules_.find(wanted[i]);
    // `present` starts with the program's own modules and gains each library module taken. Modules
    // imported twice, or in a cycle, are thus added once and the walk ends.
    if (module == modules_.end() || !present.insert(wanted[i]).second) continue;
    needed.insert(module->second.files.begin(), module->second.files.end());
    wanted.insert(wanted.end(), module->second.imports.begin(), module->second.imports.end());
  }
  return needed;
}

}  // namespace zemtal::testing
