/*
 * Runs the command line on a large stack, with an arena in scope, and turns a standard exception
 * that comes out of it into a report on standard error and a failing status.
 */
#include "Cli/Program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fmt/core.h>

#include "Cli/CommandLine.h"
#include "Cli/Console.h"
#include "Support/Arena.h"
#include "Support/NativeStack.h"

namespace zemtal {
namespace {

// There is nobody left to tell if this write fails.
void reportFailure(const std::string& programName, std::string_view failure) {
  std::string report = fmt::format("{}: {}\n", programName, failure);
  std::fwrite(report.data(), 1, report.size(), stderr);
}

}  // namespace

int runProgram(int argc, char** argv, const std::string& installedLibrary) {
  prepareConsole();
  std::string invokedAs = argc > 0 ? argv[0] : "zemtal";
  // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so a bare `zemtal` is kept
  // whole, while `/usr/bin/zemtal` loses its folders.
  std::string programName = invokedAs.substr(invokedAs.rfind('/') + 1);
  std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);

  // Stays a failure if an exception leaves before the assignment below.
  int status = EXIT_FAILURE;
  try {
    support::runOnLargeStack([&] {
      support::Arena arena;
      support::ArenaScope scope(arena);
      status = runCommandLine(programName, arguments, installedLibrary);
    });
  } catch (const support::InternalError& error) {
    reportFailure(programName, error.report());
  } catch (const std::exception& failure) {
    reportFailure(programName, failure.what());
  }
  return status;
}

}  // namespace zemtal
