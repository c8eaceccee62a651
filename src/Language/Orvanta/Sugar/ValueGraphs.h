#pragma once

#include <vector>

#include <absl/container/flat_hash_map.h>

#include "Language/Orvanta/AST/Declarations.h"
#include "Support/Graph.h"

namespace orvanta {

/// Which values of one block refer to which. The vertices are in the order of the values' names, and the edges of each
/// in the order of its references.
struct ValueGraph {
  std::vector<Declaration> values;
  Graph references;
  Graph immediateReferences;  ///< those that no lambda puts off
};

struct ValueGraphs {
  ValueGraph topLevel;
  absl::flat_hash_map<uintptr_t, ValueGraph> lets;  ///< by the identity of the `Let` node
};

/// The graphs of a module's values and of every `let` in it, found in one walk however deeply the blocks nest.
ValueGraphs valueGraphs(ModuleName module, List<Declaration> declarations);

}  // namespace orvanta
