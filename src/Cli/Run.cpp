#include <cstdlib>

#include "Cli/Commands.h"
#include "Cli/External.h"
#include "Language/Orvanta/Make/FileSystem.h"

namespace zemtal {

int runProject() {
  std::string ebin = orvanta::currentDirectory() + "/ebin";
  runExternal("erl", {"-pa", ebin, "-noshell", "-s", "Main", "main", "-s", "init", "stop"});
  return EXIT_SUCCESS;
}

}  // namespace zemtal
