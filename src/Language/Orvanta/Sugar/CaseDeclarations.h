#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Supply.h"

namespace orvanta {

/// Moves all pattern matching of the module into `case` expressions: that of lambdas, and that of clauses.
Result<Module> desugarCasesModule(Supply& supply, Module module);

/// Merges the adjacent clauses of each value into one definition without parameters or guards, in the list itself and
/// in the instances and `let` blocks below it.
Result<List<Declaration>> desugarCases(Supply& supply, List<Declaration> declarations);

}  // namespace orvanta
