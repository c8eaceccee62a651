// Runs the file tests:   file_tests [--update] [--core] [FILE or part of a path below tests/programs]...
//
// A `.test` file holds one case, or several, each under a line `== its name ==`. A case is a comment, if it needs one,
// and then sections, each under a line like these:
//
//   -- A/B.zt --      a source; modules of lib/ can be imported without being given
//   -- A/B.core --    the foreign file beside it
//   -- value --       `Main.main` as an Erlang term, in any spelling: "hi" is [104,105]. If it raises an exception,
//                     that is {exception,Class,Reason}
//   -- output --      what it prints meanwhile; without this section, nothing
//   -- errors --      the pages as they are rendered; without this section, or with an empty one, there must be none
//   -- warnings --    the same, except that without this section warnings are ignored
//
// Blank lines at the end of a section do not count. `--update` rewrites the sections that differ, for a person to read
// in the diff; `--core` prints the Core Erlang of each case.

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "Cli/Console.h"
#include "Harness/ErlangVm.h"
#include "Harness/Library.h"
#include "Harness/TestFile.h"
#include "Language/Orvanta/Make/FileSystem.h"
#include "Language/Orvanta/Make/Jobs.h"

namespace zemtal::testing {
namespace {

struct Settings {
  bool update = false;
  bool printCore = false;
  std::vector<std::string> selections;
};

class FileRun {
 public:
  FileRun(const Settings& settings, const Library& library, const std::string& path)
      : settings_(settings), library_(library), path_(path), cases_(parseTestFile(readFile(path))) {}

  bool run() {
    prebuildLibrary();
    for (TestCase& test : cases_) {
      // What stands before the first heading may be only a comment on the file.
      if (&test != &cases_.front() || !test.sections.empty() || cases_.size() == 1) build(test);
    }
    std::vector<Execution> executions = runOnErlangVm(programs_);
    for (size_t i = 0; i < executions.size(); ++i) {
      expect(*running_[i], "value", executions[i].value);
      expect(*running_[i], "output", executions[i].output);
    }
    if (updated_) writeFile(path_, showTestFile(cases_));
    printOutput(report_);
    return passed_;
  }

 private:
  void prebuildLibrary() {
    Files needed;
    for (const TestCase& test : cases_) needed.merge(library_.neededBy(test.files()));
    prebuilt_ = buildInMemory(needed);
  }

  void build(TestCase& test) {
    Files files = test.files();
    if (files.empty()) return reject(test, "has no source");
    files.merge(library_.neededBy(files));
    try {
      check(test, buildInMemory(files, prebuilt_));
    } catch (const InternalError& error) {
      reject(test, fmt::format("{} ({}:{})", error.what(), error.location().file_name(), error.location().line()));
    } catch (const std::exception& failure) {
      reject(test, failure.what());
    }
  }

  void check(TestCase& test, const MemoryBuild& built) {
    if (settings_.printCore) {
      for (const auto& [name, module] : built.generated) report_ += module.core + "\n\n";
    }
    bool hasValue = test.find("value") != nullptr;
    if (hasValue && !built.errors.empty()) return reject(test, "does not compile:\n" + built.errors);
    expect(test, "errors", built.errors);
    if (test.find("warnings") != nullptr) expect(test, "warnings", built.warnings);
    if (!hasValue) return;

    Program& program = programs_.emplace_back(Program{.expectedValue = test.find("value")->text});
    for (const auto& interface : built.interfaces) {
      ModuleName name = interface->externs.efModuleName;
      const MemoryBuild& origin = built.generated.contains(name) ? built : prebuilt_;
      program.modules[runModuleName(name)] = origin.generated.at(name).core;
    }
    running_.push_back(&test);
  }

  void expect(TestCase& test, const std::string& name, std::string_view text) {
    Section* section = test.find(name);
    std::string_view expected = section != nullptr ? withoutFinalLineBreaks(section->text) : "";
    std::string actual(withoutFinalLineBreaks(text));
    if (actual == expected) return;
    if (!settings_.update)
      return reject(test, fmt::format("{}\n--- expected\n{}\n--- actual\n{}", name, expected, actual));

    if (section == nullptr) section = &addSection(test, name);
    bool endsCase = section == &test.sections.back() && &test != &cases_.back();
    section->text = (actual.empty() ? "" : actual + '\n') + (endsCase ? "\n" : "");
    updated_ = true;
    report_ += fmt::format("updated {}: {}\n", placeOf(test), name);
  }

  static Section& addSection(TestCase& test, const std::string& name) {
    std::string& last = test.sections.back().text;
    while (last == "\n" || last.ends_with("\n\n")) last.pop_back();
    return test.sections.emplace_back(Section{name});
  }

  void reject(const TestCase& test, std::string_view reason) {
    report_ += fmt::format("FAILED {}: {}\n\n", placeOf(test), reason);
    passed_ = false;
  }

  std::string placeOf(const TestCase& test) const { return fmt::format("{}:{} ({})", path_, test.line, test.name); }

  const Settings& settings_;
  const Library& library_;
  std::string path_;
  std::vector<TestCase> cases_;
  MemoryBuild prebuilt_;
  std::vector<Program> programs_;
  std::vector<TestCase*> running_;  // the case of each program
  std::string report_;
  bool passed_ = true;
  bool updated_ = false;
};

std::vector<std::string> selectFiles(const std::vector<std::string>& selections) {
  const std::string root = ZEMTAL_SOURCE_DIR "/tests/programs";
  std::vector<std::string> paths;
  for (const std::string& selection : selections) {
    if (std::filesystem::is_regular_file(selection)) {
      paths.push_back(selection);
      continue;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      std::string path = entry.path();
      std::string_view name = makeRelative(isDirectory(selection) ? "" : root, path);
      if (path.ends_with(".test") && name.find(selection) != std::string_view::npos) paths.push_back(path);
    }
  }
  std::ranges::sort(paths);
  paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
  return paths;
}

bool runFiles(const Settings& settings) {
  Arena arena;
  ArenaScope scope(arena);
  Library library;
  std::vector<std::string> paths = selectFiles(settings.selections);
  std::atomic<size_t> passed = 0;
  Jobs jobs;
  for (const std::string& path : paths) jobs.start([&] { passed += FileRun(settings, library, path).run() ? 1 : 0; });
  jobs.wait();
  printOutput(fmt::format("{} of {} files passed\n", passed.load(), paths.size()));
  return !paths.empty() && passed == paths.size();
}

}  // namespace
}  // namespace zemtal::testing

int main(int argc, char** argv) {
  zemtal::testing::Settings settings;
  for (const std::string& argument : std::vector<std::string>(argv + 1, argv + argc)) {
    if (argument == "--update")
      settings.update = true;
    else if (argument == "--core")
      settings.printCore = true;
    else
      settings.selections.push_back(argument);
  }
  if (settings.selections.empty()) settings.selections = {""};

  bool passed = false;
  try {
    support::runOnLargeStack([&] { passed = zemtal::testing::runFiles(settings); });
  } catch (const std::exception& failure) {
    fmt::print(stderr, "file_tests: {}\n", failure.what());
  }
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
