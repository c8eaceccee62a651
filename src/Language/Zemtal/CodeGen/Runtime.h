#pragma once

// The functions that the compiler adds to a module.

#include <set>
#include <vector>

#include "Language/Zemtal/CodeGen/Builders.h"

namespace zemtal::codegen {

/// `module_info/0` and `module_info/1`, which the VM expects of every module.
List<FunDef> moduleInfo(Atom module);

/// `'$call'(Function, Argument1, ...)` calls a fun of any arity as if it were curried, and as a tail call. Surplus
/// arguments go to its result; for missing ones it returns one fun that takes them all, as foreign code relies on
/// arities. It is a function of its own because `erlc` is slow to compile the test of the arity at every call.
inline FunName callHelper(size_t argumentCount) { return {{"$call"_sym}, argumentCount + 1}; }

/// The definitions behind `callHelper` for these numbers of arguments.
std::vector<FunDef> callHelpers(const std::set<size_t>& argumentCounts);

}  // namespace zemtal::codegen
