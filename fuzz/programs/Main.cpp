// Checks the compiler against random programs whose values are known:   random_programs [--print] FIRST_SEED COUNT
//
// Each program must compile, pass `erlc`, and have its value on the Erlang VM. One that does not is printed as a case
// of a file test, with what went wrong as its comment. `--print` prints them all, and checks nothing.

#include <cstdlib>

#include <fmt/core.h>

#include "Cli/Console.h"
#include "Evaluate.h"
#include "Generator.h"
#include "Harness/ErlangVm.h"
#include "Harness/Library.h"
#include "Harness/TestFile.h"
#include "Print.h"

namespace zemtal::testing {
namespace {

// How many programs share one start of the VM.
constexpr uint64_t kBatchSize = 100;

TestCase randomCase(uint64_t seed) {
  for (programs::Random random(seed);;) {
    Arena treeArena;
    ArenaScope treeScope(treeArena);
    programs::Program program = programs::Generator(random).program();
    TestCase test{.name = fmt::format("seed {}", seed)};
    for (const auto& [path, text] : programs::printProgram(program)) test.sections.push_back({path, text});
    try {
      Arena valueArena;
      ArenaScope valueScope(valueArena);
      test.sections.push_back({"value", programs::erlangTerm(programs::evaluate(program)) + "\n\n"});
      return test;
    } catch (const programs::TooCostly&) {
      continue;
    }
  }
}

class Checker {
 public:
  /// Checks the programs of the seeds from `first` up to `end`, on one VM.
  void check(uint64_t first, uint64_t end) {
    std::vector<TestCase> tests;
    std::vector<Program> programs;
    for (uint64_t seed = first; seed < end; ++seed) {
      TestCase test = randomCase(seed);
      if (std::optional<Program> program = compile(test)) {
        tests.push_back(test);
        programs.push_back(*program);
      }
    }
    std::vector<Execution> executions = runOnErlangVm(programs, ErlcWarnings::UnreadTermsAllowed);
    for (size_t i = 0; i < tests.size(); ++i) {
      if (executions[i].value != programs[i].expectedValue) reject(tests[i], "The VM gave " + executions[i].value);
    }
  }

  uint64_t failures() const { return failures_; }

 private:
  std::optional<Program> compile(TestCase& test) {
    Files files = test.files();
    files.insert(preludeFiles_.begin(), preludeFiles_.end());
    MemoryBuild built;
    try {
      built = buildInMemory(files, prelude_);
    } catch (const std::exception& failure) {
      built.errors = failure.what();
    }
    if (!built.errors.empty()) {
      reject(test, built.errors);
      return std::nullopt;
    }
    Program program{.expectedValue = test.find("value")->text};
    built.generated.insert(prelude_.generated.begin(), prelude_.generated.end());
    for (const auto& [name, module] : built.generated) program.modules[runModuleName(name)] = module.core;
    return program;
  }

  void reject(TestCase& test, const std::string& reason) {
    test.comment = reason + '\n';
    printOutput(showTestFile({test}));
    ++failures_;
  }

  Files preludeFiles_ = Library().neededBy({{"Main.zt", "module Main where\nimport Prelude\n"}});
  MemoryBuild prelude_ = buildInMemory(preludeFiles_);
  uint64_t failures_ = 0;
};

bool checkPrograms(uint64_t first, uint64_t count) {
  Arena arena;
  ArenaScope scope(arena);
  Checker checker;
  for (uint64_t done = 0; done < count; done += kBatchSize)
    checker.check(first + done, first + std::min(done + kBatchSize, count));
  printError(fmt::format("{} of {} programs from seed {} passed\n", count - checker.failures(), count, first));
  return checker.failures() == 0;
}

bool run(std::vector<std::string> arguments) {
  bool onlyPrint = std::erase(arguments, "--print") > 0;
  if (arguments.size() != 2) throw std::runtime_error("usage: random_programs [--print] FIRST_SEED COUNT");
  uint64_t first = std::stoull(arguments[0]);
  uint64_t count = std::stoull(arguments[1]);
  if (!onlyPrint) return checkPrograms(first, count);
  for (uint64_t i = 0; i < count; ++i) printOutput(showTestFile({randomCase(first + i)}));
  return true;
}

}  // namespace
}  // namespace zemtal::testing

int main(int argc, char** argv) {
  bool passed = false;
  try {
    support::runOnLargeStack([&] { passed = zemtal::testing::run({argv + 1, argv + argc}); });
  } catch (const std::exception& failure) {
    fmt::print(stderr, "random_programs: {}\n", failure.what());
  }
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}
