#pragma once

#include "Language/Orvanta/AST/Traversals.h"
#include "Support/ScopedMap.h"

namespace orvanta {

/// The value names in scope at a node. A name can be in scope in both ways at once.
class BoundNames {
 public:
  /// Bound by a binder, or declared by a `let`.
  bool isLocal(Ident name) const { return ways_.contains({name, Way::Local}); }
  /// In scope from the start, or the name of a declaration or a group that encloses the node.
  bool isToplevel(Ident name) const { return ways_.contains({name, Way::Toplevel}); }
  bool contains(Ident name) const { return isLocal(name) || isToplevel(name); }

  void addLocal(Ident name) { ways_.bind({name, Way::Local}, {}); }
  void addToplevel(Ident name) { ways_.bind({name, Way::Toplevel}, {}); }

  /// Forgets, when the result ends, the names that were added since.
  auto enter() { return Ways::Scope(ways_); }

 private:
  enum class Way { Local, Toplevel };
  using Ways = ScopedMap<std::pair<Ident, Way>, std::monostate>;

  Ways ways_;
};

/// Visits every node, each before its children, while `names` holds exactly what is in scope at it; what a node binds
/// for its children is not in scope at the node itself. Pattern bindings are visited but not entered. `names` ends as
/// it began.
template <class Tree>
void everythingWithScope(Tree tree, BoundNames& names, const VisitSteps& steps);

}  // namespace orvanta
