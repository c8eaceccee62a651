#pragma once

#include <string>
#include <vector>

namespace zemtal {

/// Runs the command that the arguments choose, or prints the help page, the version or what is wrong with them. Gives
/// the exit status.
int runCommandLine(const std::string& programName, const std::vector<std::string>& arguments,
                   const std::string& installedLibrary);

}  // namespace zemtal
