#pragma once

#include <string>
#include <vector>

namespace zemtal {

/// Runs a program from the `PATH`, without a shell and with nothing to read, and passes on each line that it prints.
/// Unless it ends with status 0 and has written each file in `made`, this throws a `std::runtime_error` that tells what
/// was run and how it failed. The program dies with this process. A signal that would end this process kills the
/// program first, and then ends this process as by the signal.
void runExternal(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& made = {});

}  // namespace zemtal
