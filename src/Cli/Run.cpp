/*
 * Starts the Erlang VM on the `Main` module in `ebin`, once no build holds the project's folder,
 * and stops it when `main` returns.
 */
#include <cstdlib>

#include "Cli/Commands.h"
#include "Cli/External.h"
#include "Cli/FolderLock.h"
#include "Language/Orvanta/Make/FileSystem.h"

namespace zemtal {

int runProject() {
  std::string root = orvanta::currentDirectory();
  waitForBuildOfFolder(root);
  std::string ebin = root + "/ebin";
  runExternal("erl", {"-pa", ebin, "-noshell", "-s", "Main", "main", "-s", "init", "stop"});
  return EXIT_SUCCESS;
}

}  // namespace zemtal
