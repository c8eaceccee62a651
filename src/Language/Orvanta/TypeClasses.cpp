/*
 * Works out which arguments of a class follow from others under its functional dependencies. The
 * dependencies become a graph over argument positions, which is condensed into strongly connected
 * components; those that no outside edge enters are stored with the class. `coveringSets` later
 * expands these stored groups and needs no graph. The remaining functions name the dictionary
 * fields of superclasses by class name and position.
 */
#include "Language/Orvanta/TypeClasses.h"

#include <algorithm>
#include <numeric>

#include "Support/Graph.h"
#include "Support/Repeats.h"

namespace orvanta {
namespace {

// A dependency that was read from a file may name a position that the class lacks; that is a vertex like the others.
struct DependencyGraph {
  std::vector<int64_t> positions;  // of each vertex, ascending
  Graph edges;

  DependencyGraph(size_t arity, List<FunctionalDependency> dependencies) : positions(arity) {
    std::iota(positions.begin(), positions.end(), 0);
    for (const auto& [determiners, determined] : dependencies) {
      // Without determiners there is no edge to add, so such a dependency determines nothing here.
      if (determiners.empty()) continue;
      for (int64_t position : concat(determiners, determined)) positions.push_back(position);
    }
    sortDistinct(positions);

    edges.resize(positions.size());
    for (const auto& [determiners, determined] : dependencies) {
      for (int64_t from : determiners) {
        for (int64_t to : determined) edges[vertexOf(from)].push_back(vertexOf(to));
      }
    }
  }

  // The position must be in `positions`, which must be sorted by now. With arity 2 and a
  // dependency that names position 5, the positions are 0, 1, 5, and 5 is vertex 2.
  size_t vertexOf(int64_t position) const { return std::ranges::lower_bound(positions, position) - positions.begin(); }
};

}  // namespace

TypeClassData makeTypeClassData(List<TypeArgument> arguments, List<std::pair<Ident, Type>> members,
                                List<Constraint> superclasses, List<FunctionalDependency> dependencies, bool isEmpty) {
  DependencyGraph graph(arguments.size(), dependencies);
  std::vector<Component> components = stronglyConnectedComponents(graph.edges);
  std::vector<size_t> componentOf(graph.edges.size());
  for (size_t i = 0; i < components.size(); ++i) {
    for (size_t vertex : components[i].vertices) componentOf[vertex] = i;
  }

  // A component is determined when an edge enters it from outside.
  std::vector<bool> entered(components.size());
  for (size_t from = 0; from < graph.edges.size(); ++from) {
    for (size_t to : graph.edges[from]) {
      // Edges inside a component do not count, so arguments that determine one another stay
      // undetermined. With 0 -> 1, 1 -> 0 and 1 -> 2, only {2} is entered, and {0, 1} is a source.
      if (componentOf[from] != componentOf[to]) entered[componentOf[to]] = true;
    }
  }

  std::vector<int64_t> determined;
  // Going by argument and not by vertex leaves out positions that the class lacks.
  for (int64_t position = 0; position < std::ssize(arguments); ++position) {
    if (entered[componentOf[graph.vertexOf(position)]]) determined.push_back(position);
  }
  std::vector<List<int64_t>> sources;
  for (size_t i = 0; i < components.size(); ++i) {
    if (!entered[i])
      sources.push_back(
          List<size_t>(components[i].vertices).map([&](size_t vertex) { return graph.positions[vertex]; }));
  }
  return {arguments, members, superclasses, dependencies, determined, sources, isEmpty};
}

std::vector<std::vector<int64_t>> coveringSets(const TypeClassData& typeClass) {
  // The single empty set is the seed of the product; starting with no set would yield none. Groups
  // {0, 1} and {2} give {0, 2} and {1, 2}.
  std::vector<std::vector<int64_t>> sets(1);
  for (List<int64_t> component : typeClass.sourceComponents) {
    std::vector<std::vector<int64_t>> extended;
    for (const auto& set : sets) {
      for (int64_t position : component) extended.emplace_back(set).push_back(position);
    }
    sets = std::move(extended);
  }
  for (auto& set : sets) std::ranges::sort(set);
  std::ranges::sort(sets);
  return sets;
}

Symbol superclassName(const Qualified<ProperName>& superclass, int64_t position) {
  return Symbol(superclass.name.runProperName.str() + std::to_string(position));
}

List<Symbol> superClassDictionaryNames(List<Constraint> superclasses) {
  // The numbering relies on `map` calling the lambda once per superclass, from front to back.
  int64_t position = 0;
  return superclasses.map(
      [&](const Constraint& superclass) { return superclassName(superclass.constraintClass, position++); });
}

}  // namespace orvanta
