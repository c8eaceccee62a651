#pragma once

// Standard output and standard error. Nothing is buffered, each text is written whole even if other threads write too,
// and a write that fails throws a `FileError`.

#include <string_view>

namespace zemtal {

/// Sees to it that a closed stream or pipe, or a limit on the size of files, shows as a write that fails.
void prepareConsole();

void printOutput(std::string_view text);
void printError(std::string_view text);

/// As above, but the stream is waited for only until `stop` is readable, and from then on only what it takes at once is
/// written. Gives back what was not written.
std::string_view printOutputUntil(std::string_view text, int stop);
std::string_view printErrorUntil(std::string_view text, int stop);

bool errorStreamHasColor();

}  // namespace zemtal
