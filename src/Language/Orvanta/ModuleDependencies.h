#pragma once

#include <span>
#include <vector>

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Result.h"
#include "Support/Graph.h"

namespace orvanta {

/// What must be known of a module to give it its place in a build. It lies in no arena.
struct ModuleSignature {
  SourceSpan msSourceSpan;
  ModuleName msModuleName;
  std::vector<std::pair<ModuleName, SourceSpan>> msImports;
};

ModuleSignature moduleSignature(const Module& module);

/// The modules of a build, each after all that it imports.
struct BuildOrder {
  /// Where each module stood among those that were sorted.
  std::vector<size_t> inputPositions;
  /// What each module imports directly, by position in this order. Built-in modules are left out.
  Graph imports;
};

/// Orders modules with distinct names. It fails with all imports of unknown modules, or else with all cycles.
Result<BuildOrder> sortModules(std::span<const ModuleSignature> modules);

}  // namespace orvanta
