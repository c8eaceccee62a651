#include "Cli/Program.h"

int main(int argc, char** argv) { return zemtal::runProgram(argc, argv, zemtal::zemtallib); }
