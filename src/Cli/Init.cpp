/*
 * Lays out a new project in the current directory: its folders, a first module, a Makefile that
 * passes `build` and `run` on to `zemtal`, and a clone of the library where none is installed.
 */
#include <cstdlib>

#include <sys/stat.h>

#include "Cli/Commands.h"
#include "Cli/Console.h"
#include "Cli/External.h"
#include "Language/Orvanta/Make/FileSystem.h"

namespace zemtal {
namespace {

using namespace orvanta;

constexpr std::string_view kFirstModule = R"(module Main where

import System.IO

main :: String
main = print "Let there be Zemtal, running on Erlang VM!"
)";

constexpr std::string_view kMakefile =
    ".PHONY : build run\n\n"
    "all: build\n\n"
    "build:\n\t@zemtal build\n\n"
    "run:\n\t@zemtal run\n";

void writeMakefile() {
  // `lstat` does not follow links, so a `Makefile` that is a link to nothing also counts as
  // existing.
  if (struct stat existing{}; ::lstat("Makefile", &existing) == 0)
    printError("zemtal init: Makefile already exists and is left as it is.\n");
  else
    writeFile("Makefile", kMakefile);
}

}  // namespace

int initProject(const std::string& installedLibrary) {
  std::string root = currentDirectory();
  for (const char* name : {"/ebin", "/src", "/test", "/.deps"}) createDirectory(root + name);
  writeFile("src/Main.zt", kFirstModule);
  writeMakefile();
  if (!isDirectory(installedLibrary)) runExternal("git", {"clone", ZEMTAL_LIBRARY_REPOSITORY, ".deps/zemtal"});
  printOutput("\"zemtal init finish!\"\n");
  return EXIT_SUCCESS;
}

}  // namespace zemtal
