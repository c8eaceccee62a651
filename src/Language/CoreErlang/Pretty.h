#pragma once

#include <string>

#include "Language/CoreErlang/Syntax.h"

namespace core_erlang {

enum class PPLayout {
  PPDefault,   ///< bodies stand below their heads, and long lists wrap
  PPNoLayout,  ///< bodies stand beside their heads, and lists never wrap
};

/// The printer's settings. The amounts are in columns, and count only under `PPDefault`.
struct PPMode {
  int bodyIndent = 4;   ///< the body of a clause, or of a branch of `try`
  int blockIndent = 4;  ///< the clauses of `case` and `receive`, and what `try` guards
  int defIndent = 4;    ///< the function of a definition
  int funIndent = 4;    ///< the body of a `fun`
  int headIndent = 4;   ///< a guard or the module's attributes, when they need a line of their own
  PPLayout layout = PPLayout::PPDefault;
};

inline constexpr PPMode defaultMode;

/// The text of a `.core` file, in UTF-8, with no line break at its end.
std::string pretty(const Module& module, const PPMode& mode = defaultMode);

}  // namespace core_erlang
