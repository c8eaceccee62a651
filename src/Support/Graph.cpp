/*
 * Finds strongly connected components with two rounds of depth-first search. The first runs over
 * the reversed graph and records vertices as they are finished. The second takes them from last to
 * first and follows the original edges; what each root newly reaches is one component. The first
 * round must cover every vertex before the second begins, since its order keeps a root from
 * reaching into a component not yet listed.
 */
#include "Support/Graph.h"

#include <algorithm>

namespace support {
namespace {

// Depth-first searches that share their visited set. Paths are as long as modules are, so none of them recurses.
class Search {
 public:
  enum class Order { Pre, Post };

  explicit Search(const Graph& graph) : graph_(graph), visited_(graph.size()) {}

  void appendFrom(size_t root, Order order, std::vector<size_t>& found) {
    auto enter = [&](size_t vertex) {
      if (visited_[vertex]) return;
      visited_[vertex] = true;
      path_.push_back({vertex, 0});
      if (order == Order::Pre) found.push_back(vertex);
    };
    for (enter(root); !path_.empty();) {
      Step& step = path_.back();
      if (step.nextEdge < graph_[step.vertex].size()) {
        // The edge index moves on before `enter` runs, because `enter` may grow `path_` and leave
        // `step` dangling.
        enter(graph_[step.vertex][step.nextEdge++]);
      } else {
        if (order == Order::Post) found.push_back(step.vertex);
        path_.pop_back();
      }
    }
  }

 private:
  struct Step {
    size_t vertex;
    size_t nextEdge;
  };

  const Graph& graph_;
  std::vector<bool> visited_;
  std::vector<Step> path_;
};

// Predecessors are listed in descending order.
Graph transpose(const Graph& graph) {
  Graph reversed(graph.size());
  for (size_t from = graph.size(); from-- > 0;) {
    for (size_t to : graph[from]) reversed[to].push_back(from);
  }
  return reversed;
}

}  // namespace

std::vector<Component> stronglyConnectedComponents(const Graph& graph) {
  Graph reversed = transpose(graph);
  Search backwards(reversed);
  std::vector<size_t> roots;
  for (size_t vertex = 0; vertex < graph.size(); ++vertex) backwards.appendFrom(vertex, Search::Order::Post, roots);
  std::ranges::reverse(roots);

  Search forwards(graph);
  std::vector<Component> components;
  for (size_t root : roots) {
    std::vector<size_t> vertices;
    forwards.appendFrom(root, Search::Order::Pre, vertices);
    // The root was already reached from an earlier one and belongs to a listed component.
    if (vertices.empty()) continue;
    // A single vertex found here is the root itself, so its own edges are enough to look for a
    // loop.
    bool cyclic = vertices.size() > 1 || std::ranges::find(graph[root], root) != graph[root].end();
    components.push_back({std::move(vertices), cyclic});
  }
  return components;
}

}  // namespace support
