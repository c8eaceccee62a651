/*
 * Puts the modules of a build in an order where each follows its imports. `sortModules` makes the
 * modules vertices of a graph, adds an edge from each module to those it imports, and only then
 * sorts by strongly connected components, where a cycle shows up as a component marked cyclic.
 * Three kinds of position must not be mixed: in the input, among the vertices, and in the finished
 * order.
 */
#include "Language/Orvanta/ModuleDependencies.h"

#include <algorithm>
#include <numeric>

#include <absl/container/flat_hash_map.h>

#include "Language/Orvanta/Constants.h"
#include "Language/Orvanta/Errors.h"

namespace orvanta {
namespace {

// The vertices are the modules in the order of their names, which settles the order of independent modules.
class ImportGraph {
 public:
  // `inputPositions_` leads from a vertex to its place in the input, and `vertices_` from a name
  // to its vertex. For the input B, A the first is {1, 0}, and the second gives A 0 and B 1.
  explicit ImportGraph(std::span<const ModuleSignature> modules)
      : modules_(modules), inputPositions_(modules.size()), edges_(modules.size()) {
    std::iota(inputPositions_.begin(), inputPositions_.end(), 0);
    std::ranges::sort(inputPositions_, {}, [&](size_t position) { return modules[position].msModuleName; });
    for (size_t vertex = 0; vertex < modules.size(); ++vertex) vertices_[moduleAt(vertex).msModuleName] = vertex;
  }

  Result<> addImports(const ModuleSignature& module) {
    return parU(module.msImports, [&](const auto& import) -> Result<> {
      const auto& [name, span] = import;
      // Must precede the lookup, which would report a built-in module that is not in the input as
      // unknown.
      if (constants::isPrimModule(name)) return {};
      auto imported = vertices_.find(name);
      if (imported == vertices_.end())
        return fail(addHint(ErrorInModule{module.msModuleName}, errorMessage(span, ModuleNotFound{name})));
      edges_[vertices_.at(module.msModuleName)].push_back(imported->second);
      return {};
    });
  }

  Result<BuildOrder> sort() const {
    List<size_t> sorted = TRY(
        parU(stronglyConnectedComponents(edges_), [&](const Component& component) { return onlyVertex(component); }));
    BuildOrder order;
    std::vector<size_t> places(sorted.size());
    for (size_t vertex : sorted) {
      // Reading `places[imported]` below relies on the components coming with imports first, so
      // that the place is already set. If B imports A, the order is A, B and `imports` is {{},
      // {0}}. A module imported twice is listed twice.
      places[vertex] = order.inputPositions.size();
      order.inputPositions.push_back(inputPositions_[vertex]);
      std::vector<size_t>& imports = order.imports.emplace_back();
      for (size_t imported : edges_[vertex]) imports.push_back(places[imported]);
    }
    return order;
  }

 private:
  const ModuleSignature& moduleAt(size_t vertex) const { return modules_[inputPositions_[vertex]]; }

  Result<size_t> onlyVertex(const Component& component) const {
    if (!component.cyclic) return component.vertices.front();
    List<size_t> members = component.vertices;
    auto names = members.map([&](size_t vertex) { return moduleAt(vertex).msModuleName; });
    auto spans = members.map([&](size_t vertex) { return moduleAt(vertex).msSourceSpan; });
    return fail(addHint(PositionedError{spans}, errorMessage(CycleInModules{names})));
  }

  std::span<const ModuleSignature> modules_;
  std::vector<size_t> inputPositions_;
  absl::flat_hash_map<ModuleName, size_t> vertices_;
  Graph edges_;
};

}  // namespace

ModuleSignature moduleSignature(const Module& module) {
  ModuleSignature signature{module.span, module.name, {}};
  for (Declaration declaration : module.declarations) {
    if (const auto* import = declaration.as<ImportDeclaration>())
      signature.msImports.emplace_back(import->module, import->ann.span);
  }
  return signature;
}

Result<BuildOrder> sortModules(std::span<const ModuleSignature> modules) {
  ImportGraph graph(modules);
  TRY(parU(modules, [&](const ModuleSignature& module) { return graph.addImports(module); }));
  return graph.sort();
}

}  // namespace orvanta
