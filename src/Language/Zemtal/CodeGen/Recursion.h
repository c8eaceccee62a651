#pragma once

// `erlc` compiles the functions of a `letrec` whose value goes unused as if what they return went unused as well, when
// its body calls them only where the result is its own. That holds for a loop, which only returns what it calls. But a
// function that computes with what one of its group returns then computes with nonsense: `n * f (n - 1)` multiplies an
// atom. The body of such a group reaches it through funs, which `erlc` leaves whole.

#include "Language/CoreErlang/Syntax.h"

namespace zemtal::codegen {

/// Whether a function of the group names one of the group other than in a call whose result it returns.
bool usesResultsOfItsGroup(const support::List<core_erlang::FunDef>& group);

}  // namespace zemtal::codegen
