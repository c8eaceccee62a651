#pragma once

// Values that `erlc` may find are never read: one that a clause binds to a variable that nothing reads, an argument
// that an applied fun ignores, the fun for alternatives that no clause goes on to. `erlc` drops them, and warns,
// without a position, of each call, term and constant in what it dropped, down into local functions that nothing
// calls, and after inlining a local function, of anything in it. A pure program may well compute what it does not need,
// so such values are marked as the compiler's own, which keeps `erlc` quiet about them.

#include "Language/CoreErlang/Syntax.h"

namespace zemtal::codegen {

/// The value with each call, term, constant, local definition and reference to a function in it marked. The scrutinee
/// of a `case` inside is left as it is: it was marked when it was made, if it needed to be.
core_erlang::Expr mayGoUnused(core_erlang::Expr value);
support::List<core_erlang::Expr> mayGoUnused(support::List<core_erlang::Expr> values);

}  // namespace zemtal::codegen
