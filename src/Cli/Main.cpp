#include <cstdlib>

#include "Cli/Program.h"

// Nothing waits in a buffer, and the handlers of an ordinary exit would race with oneTBB's workers as they wind down.
int main(int argc, char** argv) { std::quick_exit(zemtal::runProgram(argc, argv, zemtal::zemtallib)); }
