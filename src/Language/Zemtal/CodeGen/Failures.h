#pragma once

// The generator's internal errors. No module that was checked against its dependencies' present interfaces has them.

#include <map>

#include "Language/CoreErlang/Syntax.h"
#include "Language/Orvanta/Names.h"

namespace zemtal::codegen {

/// What the generator could resolve when it failed. Top-level names are qualified.
struct GState {
  using Numbers = std::map<support::Symbol, size_t>;
  using Functions = std::map<support::Symbol, std::pair<size_t, core_erlang::Expr>>;  ///< with their arities

  orvanta::ModuleName moduleName;
  Functions foreignFunctions;
  Numbers ownArities;
  Numbers localVariables;
  Functions localFunctions;
  size_t nextVariable = 0;
  std::map<support::Symbol, Numbers> importedArities;
};

/// An exported name is neither defined nor a foreign import.
[[noreturn]] void errorExportVar();

/// A variable stands for nothing. The error is the debug text of the state, then that of the name.
[[noreturn]] void failUnresolved(const GState& state, const orvanta::Qualified<orvanta::Ident>& name);

}  // namespace zemtal::codegen
