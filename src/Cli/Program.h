#pragma once

#include <string>

namespace zemtal {

/// Where an installed library has its sources.
inline const std::string zemtallib = "/usr/local/lib/zemtal/lib";

/// All that `main` does: runs the command line, reports whatever is thrown, and gives the exit status.
int runProgram(int argc, char** argv, const std::string& installedLibrary);

}  // namespace zemtal
