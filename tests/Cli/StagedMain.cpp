// The staged program finds the library that `make install` put below DESTDIR, and no other. With it the tests neither
// change the machine nor depend on what is installed there.

#include <cstdlib>

#include "Cli/Program.h"

int main(int argc, char** argv) {
  const char* destdir = std::getenv("DESTDIR");
  return zemtal::runProgram(argc, argv, (destdir != nullptr ? destdir : "") + zemtal::zemtallib);
}
