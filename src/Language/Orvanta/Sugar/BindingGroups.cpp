/*
 * Puts a module's declarations into a fixed order of sections and gathers those that depend on
 * each other into groups. Types and values go the same way: a graph numbers the declarations and
 * links each to those it refers to, and every strongly connected component becomes a plain
 * declaration, a group or an error. A second graph with fewer links then tells the cycles that are
 * allowed from those that are not. Values in `let` expressions are grouped like those at the top
 * level, and `collapseBindingGroups` takes the groups apart again.
 */
#include "Language/Orvanta/Sugar/BindingGroups.h"

#include "Language/Orvanta/AST/Traversals.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Sugar/ValueGraphs.h"

namespace orvanta {
namespace {

// The components of the part of a graph that lies among `vertices`.
std::vector<Component> componentsAmong(const Graph& graph, std::vector<size_t> vertices) {
  // Sorting allows the binary search below, and a vertex's position here becomes its number in
  // `part`. With the vertices 3 and 7, the edge 3 to 7 becomes 0 to 1, and an edge from 3 to 5 is
  // dropped.
  std::ranges::sort(vertices);
  Graph part(vertices.size());
  for (size_t from = 0; from < vertices.size(); ++from) {
    for (size_t successor : graph[vertices[from]]) {
      auto to = std::ranges::lower_bound(vertices, successor);
      if (to != vertices.end() && *to == successor) part[from].push_back(static_cast<size_t>(to - vertices.begin()));
    }
  }
  std::vector<Component> components = stronglyConnectedComponents(part);
  for (Component& component : components) {
    // Back to the numbers of the whole graph, which callers use to look up declarations.
    for (size_t& vertex : component.vertices) vertex = vertices[vertex];
  }
  return components;
}

// Types.

// The data types and synonyms of a module, in the order of their names.
struct TypeGraph {
  // A declaration's position here is its vertex number in both graphs.
  std::vector<Declaration> types;
  Graph references;
  Graph expansions;  // the references outside the class names of constraints
};

ProperName declaredTypeName(Declaration type) { return declaredName(type)->get<TyName>().name; }

TypeGraph typeGraph(ModuleName module, List<Declaration> declarations) {
  std::vector<Declaration> types = declarations.filter(isDataDecl).toVector();
  // The vertex numbers follow the names, so moving differently named types around in the source
  // does not change them.
  std::ranges::stable_sort(types, {}, declaredTypeName);
  absl::flat_hash_map<Qualified<ProperName>, size_t> vertices;
  for (size_t vertex = 0; vertex < types.size(); ++vertex) vertices[{module, declaredTypeName(types[vertex])}] = vertex;

  Graph references(types.size());
  Graph expansions(types.size());
  for (size_t from = 0; from < types.size(); ++from) {
    auto addEdge = [&](Graph& graph, const Qualified<ProperName>& name) {
      // Only this module's data types and synonyms are in the map, so a name from elsewhere adds
      // no edge.
      if (auto to = vertices.find(name); to != vertices.end()) graph[from].push_back(to->second);
    };
    auto noteReference = [&](Type node) {
      if (const auto* constructor = node.as<TypeConstructor>()) {
        addEdge(references, constructor->name);
        addEdge(expansions, constructor->name);
      } else if (const auto* constrained = node.as<ConstrainedType>()) {
        // By now a class is the synonym for its dictionary.
        addEdge(references, constrained->constraint.constraintClass);
      }
    };
    accumTypes(types[from], [&](Type type) { everythingOnTypes(type, noteReference); });
  }
  return {std::move(types), std::move(references), std::move(expansions)};
}

// The first vertex must be a synonym. The error stands at that synonym and names it only if the
// cycle has no other member.
Failure synonymCycle(const TypeGraph& graph, const Component& cycle) {
  const auto& first = graph.types[cycle.vertices.front()].get<TypeSynonymDeclaration>();
  return fail(first.ann.span,
              CycleInTypeSynonym{cycle.vertices.size() == 1 ? std::optional(first.name) : std::nullopt});
}

// A mixed cycle can be valid: for `type A = B` and `data B = B A`, the references run in a circle,
// but among the synonyms alone `A` has no edge left, so the two become a group.
Result<Declaration> dataComponentToDeclaration(const TypeGraph& graph, const Component& component) {
  if (!component.cyclic) return graph.types[component.vertices.front()];

  std::vector<size_t> synonyms = component.vertices;
  std::erase_if(synonyms, [&](size_t vertex) { return !graph.types[vertex].is<TypeSynonymDeclaration>(); });
  // This case rests on `references`, so a cycle of synonyms is an error even if it runs through
  // the class name of a constraint. The check below uses `expansions`, where such names do not
  // count.
  if (synonyms.size() == component.vertices.size()) return synonymCycle(graph, component);
  // A data type ends the expansion only of the cycles that run through it.
  for (const Component& inner : componentsAmong(graph.expansions, synonyms)) {
    if (inner.cyclic) return synonymCycle(graph, inner);
  }

  List<Declaration> members = List<size_t>(component.vertices).map([&](size_t vertex) { return graph.types[vertex]; });
  // A data type that refers only to itself stays a plain declaration, unlike a recursive value,
  // which becomes a group of one.
  return members.size() == 1 ? members.front() : DataBindingGroupDeclaration{members};
}

Result<List<Declaration>> groupTypes(ModuleName module, List<Declaration> declarations) {
  TypeGraph graph = typeGraph(module, declarations);
  return parU(stronglyConnectedComponents(graph.references),
              [&](const Component& component) { return dataComponentToDeclaration(graph, component); });
}

// Values.

Binding toBinding(Declaration declaration) {
  const auto& value = declaration.get<ValueDeclaration>();
  return {value.valdeclSourceAnn, value.valdeclIdent, value.valdeclName, definitionOf(value)};
}

// Every member gets an error at its own span, whereas `synonymCycle` reports one error for the
// whole cycle.
Failure valueCycle(const ValueGraph& graph, const Component& cycle) {
  return Failure(List<size_t>(cycle.vertices).map([&](size_t vertex) {
    Binding member = toBinding(graph.values[vertex]);
    return errorMessage(member.ann.span, CycleInDeclaration{member.name});
  }));
}

// Within a group, a member comes after those that it needs at once.
Result<Declaration> valueComponentToDeclaration(const ValueGraph& graph, const Component& component) {
  // Only a value outside any cycle stays a plain declaration; one that refers just to itself goes
  // on to become a group with a single binding.
  if (!component.cyclic) return graph.values[component.vertices.front()];
  std::vector<Binding> bindings;
  for (const Component& inner : componentsAmong(graph.immediateReferences, component.vertices)) {
    // In a cycle of immediate references, no order can put each member after those it needs at
    // once. Past this test the component has exactly one vertex, so `front()` below is all of it.
    if (inner.cyclic) return valueCycle(graph, inner);
    bindings.push_back(toBinding(graph.values[inner.vertices.front()]));
  }
  return BindingGroupDeclaration{bindings};
}

Result<List<Declaration>> groupValues(const ValueGraph& graph) {
  return parU(stronglyConnectedComponents(graph.references),
              [&](const Component& component) { return valueComponentToDeclaration(graph, component); });
}

template <class Kind>
List<Declaration> allOf(List<Declaration> declarations) {
  return declarations.filter([](Declaration declaration) { return declaration.is<Kind>(); });
}

bool isGroup(Declaration declaration) { return declaration.is<BindingGroupDeclaration, DataBindingGroupDeclaration>(); }

// The members of a value group become separate declarations at the group's place, in the group's
// order; the order of the source is not restored.
List<Declaration> flattenGroups(List<Declaration> declarations) {
  std::vector<Declaration> flat;
  for (Declaration declaration : flattenDecls(declarations)) {
    if (const auto* group = declaration.as<BindingGroupDeclaration>()) {
      for (const auto& [ann, name, kind, expr] : group->bindings)
        flat.push_back(valueDeclaration(ann, name, kind, expr));
    } else {
      flat.push_back(declaration);
    }
  }
  return flat;
}

}  // namespace

Result<List<Declaration>> createBindingGroups(ModuleName module, List<Declaration> declarations) {
  List<Declaration> types = TRY(groupTypes(module, declarations));
  // Must be built from the declarations before any expression is rewritten, because the graphs of
  // `let` expressions are found by the identity of their nodes.
  ValueGraphs graphs = valueGraphs(module, declarations);
  List<Declaration> values = TRY(groupValues(graphs.topLevel));

  // Only what is in one of these sections reaches the result, so a new sort of declaration needs a
  // place here. Within the sections taken by `allOf`, the source order stays.
  std::vector<Declaration> ordered;
  for (List<Declaration> section :
       {allOf<ImportDeclaration>(declarations), allOf<ExternKindDeclaration>(declarations),
        allOf<ExternDataDeclaration>(declarations), types, allOf<TypeClassDeclaration>(declarations),
        allOf<TypeInstanceDeclaration>(declarations), allOf<FixityDeclaration>(declarations),
        allOf<ExternDeclaration>(declarations), values}) {
    ordered.insert(ordered.end(), section.begin(), section.end());
  }

  // Top-down, so that each `Let` is still the node under which its graph was filed.
  auto groupLet = [&](Expr expr) -> Result<Expr> {
    const auto* let = expr.as<Let>();
    if (let == nullptr) return expr;
    // `at` demands a graph for this very node; a `Let` rebuilt before this point would have a new
    // identity and not be found.
    return Let{let->provenance, TRY(groupValues(graphs.lets.at(expr.identity()))), let->body};
  };
  return traverse(ordered, [&](Declaration next) {
    return everywhereOnValuesTopDownM(next, {.expr = groupLet, .only = Trait::Let});
  });
}

List<Declaration> collapseBindingGroups(List<Declaration> declarations) {
  auto collapseLet = [](Expr expr) -> Expr {
    const auto* let = expr.as<Let>();
    // A `let` without groups is returned as the same node instead of being rebuilt.
    if (let == nullptr || std::ranges::none_of(let->declarations, isGroup)) return expr;
    return Let{let->provenance, flattenGroups(let->declarations), let->body};
  };
  return flattenGroups(declarations).map([&](Declaration next) {
    return everywhereOnValues(next, {.expr = collapseLet, .only = Trait::Let});
  });
}

// Runs the grouping of types only for its errors and drops the groups; the module itself is not
// changed.
Result<> checkSynonymCycles(const Module& module) {
  TRY(groupTypes(module.name, module.declarations));
  return {};
}

}  // namespace orvanta
