#pragma once

#include <cstddef>
#include <vector>

namespace support {

/// A directed graph over the vertices 0 to n - 1: the successors of each, in order.
using Graph = std::vector<std::vector<size_t>>;

struct Component {
  std::vector<size_t> vertices;
  bool cyclic = false;  ///< several vertices, or one with an edge to itself
};

/// The strongly connected components, each after all that it has an edge to.
///
/// The exact order decides which error is reported first and in which order warnings come, so it is fixed: callers
/// number their vertices in the order of their keys; independent vertices come out from the last to the first; and a
/// component lists its vertices in depth-first order.
std::vector<Component> stronglyConnectedComponents(const Graph& graph);

}  // namespace support
