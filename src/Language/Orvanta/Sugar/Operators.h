#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Environment.h"

namespace orvanta {

/// Turns each unary minus into a call of whichever `negate` is in scope.
Declaration desugarSignedLiterals(Declaration declaration);

/// In the selected declarations of a module whose names are resolved: brackets the operator chains of expressions,
/// patterns and types by their fixities, replaces each operator by what it stands for, and drops all parentheses.
Result<Module> rebracketFiltered(FunctionRef<bool(Declaration)> selected, const Dependencies& dependencies,
                                 Module module);

/// Checks that with each of its operators a module exports what the operator stands for, if it defines that too.
Result<> checkFixityExports(const Module& module);

}  // namespace orvanta
