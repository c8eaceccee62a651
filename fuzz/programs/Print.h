#pragma once

#include <map>
#include <string>

#include "Syntax.h"

namespace programs {

/// The sources and foreign files of a program, by their paths.
std::map<std::string, std::string> printProgram(Program program);

}  // namespace programs
