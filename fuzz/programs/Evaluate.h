#pragma once

#include "Syntax.h"

namespace programs {

/// The value of `Main.main`, straight from the tree: functions take one argument at a time, and a class member finds
/// its instance by type, so there are neither arities nor dictionaries to get wrong. May throw `TooCostly`.
Value evaluate(Program program);

}  // namespace programs
