/*
 * Records which values of a block refer to which others, for the top level and for each `let`, in
 * a single walk. `walkBlock` binds a block's values as targets and then visits their definitions.
 * A variable met there is looked up among the targets and adds an edge from the value that its
 * target's block is walking, so a nested `let` can also add edges to the blocks around it.
 * Patterns and lambda parameters bind names without a block, which hides outer values of the same
 * name.
 */
#include "Language/Orvanta/Sugar/ValueGraphs.h"

#include "Language/Orvanta/AST/Traversals.h"
#include "Support/ScopedMap.h"

namespace orvanta {
namespace {

Ident nameOf(Declaration value) { return value.get<ValueDeclaration>().valdeclIdent; }

// A list of declarations that the walk is inside of.
struct Block {
  ValueGraph graph;
  size_t lambdaDepth;             // of the block itself
  std::optional<size_t> current;  // the value whose definition is being walked
};

// What a name refers to. There is no block for one that a pattern binds.
struct Target {
  Block* block = nullptr;
  size_t vertex = 0;
};

using Targets = ScopedMap<Ident, Target>;

class ReferenceFinder final : public Visitor {
 public:
  explicit ReferenceFinder(ModuleName module) : module_(module) {}

  ValueGraphs run(List<Declaration> declarations) {
    ValueGraph topLevel = walkBlock(topLevel_, declarations, std::nullopt);
    return {std::move(topLevel), std::move(lets_)};
  }

  void expr(Expr node) override {
    if (const auto* var = node.as<Var>()) {
      noteReference(var->name);
    } else if (const auto* abs = node.as<Abs>()) {
      Targets::Scope scope(locals_);
      checkStack();
      ScopedValue deeper(lambdaDepth_, lambdaDepth_ + 1);
      binder(abs->parameter);
      expr(abs->body);
    } else if (const auto* let = node.as<Let>()) {
      ValueGraph graph = walkBlock(locals_, let->declarations, let->body);
      lets_.emplace(node.identity(), std::move(graph));
    } else {
      children(node);
    }
  }

  void binder(Binder node) override {
    forEachBoundName(node, [&](Ident name) { locals_.bind(name, {}); });
  }

  void alternative(const CaseAlternative& node) override {
    Targets::Scope scope(locals_);
    children(node);
  }

  // A pattern guard binds its names after its own expression is walked, so they are in scope only
  // for later guards and the result.
  void guarded(const GuardedExpr& node) override {
    Targets::Scope scope(locals_);
    for (const Guard& guard : node.guards) {
      guard.match([&](const ConditionGuard& test) { expr(test.condition); },
                  [&](const PatternGuard& test) {
                    expr(test.expr);
                    binder(test.binder);
                  });
    }
    expr(node.expr);
  }

 private:
  ValueGraph walkBlock(Targets& targets, List<Declaration> declarations, std::optional<Expr> body) {
    checkStack();
    Targets::Scope scope(targets);
    std::vector<size_t> places;
    for (size_t place = 0; place < declarations.size(); ++place) {
      if (declarations[place].is<ValueDeclaration>()) places.push_back(place);
    }
    std::ranges::stable_sort(places, {}, [&](size_t place) { return nameOf(declarations[place]); });

    Block block{{{}, Graph(places.size()), Graph(places.size())}, lambdaDepth_};
    // Maps places to vertices and stays empty for declarations that aren't values. For `b` written
    // before `a`, `a` is vertex 0 and `b` is vertex 1.
    std::vector<std::optional<size_t>> vertices(declarations.size());
    for (size_t place : places) {
      vertices[place] = block.graph.values.size();
      // The target holds the address of this local block, so the block must not move while its
      // names are in scope.
      targets.bind(nameOf(declarations[place]), {&block, *vertices[place]});
      block.graph.values.push_back(declarations[place]);
    }

    // In the written order, which is that of the edges that these definitions give to the blocks around this one.
    for (size_t place = 0; place < declarations.size(); ++place) {
      block.current = vertices[place];
      children(declarations[place]);
    }
    // References from the body belong to no value here, but they still count for the blocks
    // outside, whose `current` remains set.
    block.current.reset();
    if (body) expr(*body);
    return std::move(block.graph);
  }

  void noteReference(const Qualified<Ident>& name) {
    if (name.module && name.module != module_) return;
    const Target* target = name.module ? nullptr : locals_.find(name.name);
    if (target == nullptr) target = topLevel_.find(name.name);
    if (target == nullptr || target->block == nullptr || !target->block->current) return;

    auto& [graph, lambdaDepth, current] = *target->block;
    graph.references[*current].push_back(target->vertex);
    // In a top-level `f` defined as a lambda that calls `g`, `g` is met at depth 1 while the block
    // has depth 0, so the edge goes to `references` alone. If `f` is just `g`, both graphs get it.
    if (lambdaDepth == lambdaDepth_) graph.immediateReferences[*current].push_back(target->vertex);
  }

  ModuleName module_;
  Targets topLevel_;
  Targets locals_;
  size_t lambdaDepth_ = 0;
  absl::flat_hash_map<uintptr_t, ValueGraph> lets_;
};

}  // namespace

ValueGraphs valueGraphs(ModuleName module, List<Declaration> declarations) {
  return ReferenceFinder(module).run(declarations);
}

}  // namespace orvanta
