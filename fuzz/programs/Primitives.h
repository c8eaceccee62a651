#pragma once

#include "Syntax.h"

namespace programs {

/// As much of the Prelude as random programs use. Its classes list no members: those are among the primitives.
Module prelude();

/// Functions that any module may import from its foreign file, under a name of its choice.
List<Primitive> foreignFunctions();

}  // namespace programs
