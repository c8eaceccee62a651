#pragma once

// The commands. Each works in the current directory and gives the exit status; a failure of the file system or of
// another program is thrown. The library counts as installed if `installedLibrary` is a directory.

#include <string>

namespace zemtal {

/// Compiles the library and `src` into an emptied `ebin`, and leaves there the `.beam` files that the project needs.
int buildProject(const std::string& installedLibrary);

/// Compiles `lib` into `.beam` files in `ebin`.
int buildLibraries();

/// Lays out a new project, and clones the library unless it is installed.
int initProject(const std::string& installedLibrary);

/// Calls `Main.main` on the Erlang VM.
int runProject();

}  // namespace zemtal
