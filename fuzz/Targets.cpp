/*
 * Pairs each part of the compiler that can be fuzzed with a function that feeds it one input and a
 * function that collects inputs to start from. Input that is rejected is no fault; a fault is a
 * crash, an exception, or a value that does not survive being written and read again. The seeds
 * come from the file tests, the library, files written by hand, and what a build of the library in
 * memory produces.
 */
#include "Targets.h"

#include <filesystem>

#include "Harness/Library.h"
#include "Harness/TestFile.h"
#include "Language/CoreErlang/Parser.h"
#include "Language/CoreErlang/Pretty.h"
#include "Language/Orvanta/CST/Parse.h"
#include "Language/Orvanta/Errors/Render.h"
#include "Language/Orvanta/Forms/FromJson.h"
#include "Language/Orvanta/Forms/ToJson.h"
#include "Language/Orvanta/Make/FileSystem.h"
#include "Language/Zemtal/Make/InfoFile.h"

namespace zemtal::fuzzing {
namespace {

using namespace zemtal::testing;
using Seeds = std::vector<std::string>;

Files filesBelow(const std::string& directory) {
  Files files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(joinPath(ZEMTAL_SOURCE_DIR, directory))) {
    if (entry.is_regular_file())
      files[std::string(makeRelative(ZEMTAL_SOURCE_DIR, entry.path().native()))] = readFile(entry.path());
  }
  return files;
}

// Every case of the file tests, and every module of the library with its foreign file.
std::vector<Files> samplePrograms() {
  std::vector<Files> programs;
  for (const auto& [path, text] : filesBelow("tests/programs")) {
    for (const TestCase& test : parseTestFile(text)) programs.push_back(test.files());
  }
  std::map<std::string, Files> modules;
  // The key is the path without its extension, so lib/A.zt and lib/A.core would both go under
  // lib/A and form one program.
  for (const auto& [path, text] : filesBelow("lib")) modules[path.substr(0, path.rfind('.'))][path] = text;
  for (const auto& [name, files] : modules) programs.push_back(files);
  return programs;
}

void addFiles(const Files& files, std::string_view extension, Seeds& seeds) {
  for (const auto& [path, text] : files) {
    if (path.ends_with(extension)) seeds.push_back(text);
  }
}

Seeds sampleFiles(std::string_view extension) {
  Seeds seeds;
  for (const Files& program : samplePrograms()) addFiles(program, extension, seeds);
  return seeds;
}

// Written by hand, for the forms that neither the file tests nor the library hold.
void addHandWritten(std::string_view extension, Seeds& seeds) { addFiles(filesBelow("fuzz/seeds"), extension, seeds); }

const MemoryBuild& builtLibrary() {
  // The library is built on the first call and kept, so later inputs do not pay for it again.
  static const MemoryBuild built = buildInMemory(filesBelow("lib"));
  return built;
}

void parseSource(std::string_view input) {
  // Errors are rendered as well, so that the code that prints them is run on odd input too; the
  // text is dropped.
  for (auto parse : {cst::parseModuleHeader, cst::parseModule}) {
    if (Result<Module> module = parse(Symbol("Main.zt"), input); !module) prettyPrintMultipleErrors({}, module.error());
  }
}

Seeds sourceSeeds() { return sampleFiles(".zt"); }

// The input is in the format of a file test, so that it can hold several modules and their foreign files.
void buildProgram(std::string_view input) {
  static const Library library;
  // Only the first case of the input is built, which suits programSeeds, as it writes one case to
  // a seed.
  Files files = parseTestFile(input).front().files();
  files.merge(library.neededBy(files));
  buildInMemory(files, builtLibrary());
}

Seeds programSeeds() {
  Seeds seeds;
  for (const Files& program : samplePrograms()) {
    TestCase test;
    for (const auto& [path, text] : program) test.sections.push_back({path, text});
    seeds.push_back(showTestFile({test}));
  }
  return seeds;
}

void readCoreErlang(std::string_view input) {
  auto module = core_erlang::parseModule(input);
  if (!module) return;
  // Both layouts are printed only to see that printing does not fail.
  pretty(module->node);
  pretty(module->node, {.layout = core_erlang::PPLayout::PPNoLayout});
}

Seeds coreErlangSeeds() {
  Seeds seeds = sampleFiles(".core");
  addHandWritten(".core", seeds);
  for (const auto& [name, module] : builtLibrary().generated) seeds.push_back(module.core);
  return seeds;
}

void readCacheDb(std::string_view input) {
  std::optional<CacheDb> database = decodeCacheDb(input);
  // Both sides are optional, so a second reading that fails counts as a change too.
  if (database && decodeCacheDb(encodeCacheDb(*database)) != database)
    internalError("a cache database changes when it is written and read again");
}

void readInterface(Json json) {
  // Nothing in the input says which of the two it is, so the same JSON is tried as both.
  if (Decoded<ExternsFile> externs = parseJSON<ExternsFile>(json)) makeModuleInterface(*externs);
  if (Decoded<Type> type = parseJSON<Type>(json); type && parseJSON<Type>(toJSON(*type)) != *type)
    internalError("a type changes when it is written and read again");
}

// Whatever a build may find in its output directory.
void readBuildRecords(std::string_view input) {
  // All the readers get the same text, so each must also cope with the formats of the others.
  readCacheDb(input);
  parseModInfo(input);
  if (std::optional<Json> json = parseJson(input)) readInterface(*json);
}

Seeds buildRecordSeeds() {
  Seeds seeds;
  addHandWritten(".json", seeds);
  for (const auto& entry : builtLibrary().cacheDb) seeds.push_back(encodeCacheDb({entry}));
  for (const std::string& text : coreErlangSeeds()) {
    // A seed that does not parse has no exports to render and is passed over.
    if (auto module = core_erlang::parseModule(text)) seeds.push_back(renderModInfo(module->node.exports));
  }
  for (const auto& interface : builtLibrary().interfaces) {
    for (ExternsDeclaration declaration : interface->externs.efDeclarations) {
      // The types of values give seeds for the part of readInterface that reads a lone type.
      if (const auto* value = declaration.as<EDValue>()) seeds.push_back(renderJson(toJSON(value->edValueType)));
    }
  }
  return seeds;
}

// A name serves as the fuzzer's flag, as in --source, and as a test name in the replay test, where
// gtest takes only letters, digits and underscores.
constexpr Target kTargets[] = {
    {"source", parseSource, sourceSeeds},
    {"pipeline", buildProgram, programSeeds},
    {"core", readCoreErlang, coreErlangSeeds},
    {"json", readBuildRecords, buildRecordSeeds},
};

}  // namespace

// The table lasts as long as the program, so the fuzzer can keep a pointer to its entry.
std::span<const Target> targets() { return kTargets; }

}  // namespace zemtal::fuzzing
