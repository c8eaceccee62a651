#pragma once

// The functions that the compiler adds to a module.

#include "Language/Zemtal/CodeGen/Builders.h"

namespace zemtal::codegen {

/// `module_info/0` and `module_info/1`, which the VM expects of every module.
List<FunDef> moduleInfo(Atom module);

/// `'$apply'(Function, Arguments)`, which calls a fun of any arity as if it were curried. Surplus arguments go to its
/// result; for missing ones it returns one fun that takes them all, since foreign code relies on arities.
const FunDef& applyHelper();

}  // namespace zemtal::codegen
