#pragma once

// Standard output and standard error. Nothing is buffered, each text is written whole even if other threads write too,
// and a write that fails throws a `FileError`.

#include <string_view>

namespace zemtal {

/// Sees to it that a closed stream or pipe, or a limit on the size of files, shows as a write that fails.
void prepareConsole();

void printOutput(std::string_view text);
void printError(std::string_view text);

bool errorStreamHasColor();

}  // namespace zemtal
