#pragma once

#include "Language/Orvanta/AST/Declarations.h"

namespace orvanta {

/// Puts the declarations of a module, and those of every `let` in it, into dependency order, and gathers the recursive
/// ones into groups. A cycle of synonyms, or of values outside any lambda, is an error.
Result<List<Declaration>> createBindingGroups(ModuleName module, List<Declaration> declarations);

/// Replaces each group by its members, in the list itself and in every `let` below it.
List<Declaration> collapseBindingGroups(List<Declaration> declarations);

/// Reports the cycles among the module's synonyms as `createBindingGroups` does, for a pass that expands them earlier.
Result<> checkSynonymCycles(const Module& module);

}  // namespace orvanta
