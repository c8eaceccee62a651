#pragma once

// Inference builds types that share their parts, and written out such a type can be exponentially larger than its
// nodes. These walks take time in step with the nodes.

#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>

#include "Language/Orvanta/Types.h"

namespace orvanta {

/// Most walks end within this many steps, and remembering the nodes would only slow them down.
inline constexpr size_t kShortWalk = 48;
/// Only a walk that has run away takes this many.
inline constexpr size_t kRunawayWalk = 10'000;

/// What a long walk has made of the nodes that it has met.
class TypeMemo {
 public:
  explicit TypeMemo(size_t unrecordedSteps = kShortWalk) : unrecordedSteps_(unrecordedSteps) {}

  /// The result of `compute()`, or what that gave for this very node before.
  template <class Compute>
  Type of(Type type, Compute&& compute) {
    if (++steps_ <= unrecordedSteps_) return compute();
    if (auto known = results_.find(type.identity()); known != results_.end()) return known->second;
    Type result = compute();
    results_.emplace(type.identity(), result);
    return result;
  }

  /// Begins another walk, for which the results so far still hold.
  void nextWalk() { steps_ = 0; }

 private:
  size_t unrecordedSteps_;
  size_t steps_ = 0;
  absl::flat_hash_map<uintptr_t, Type> results_;
};

/// The pairs of nodes that a runaway comparison of two types has met. Comparing quantifiers draws numbers that messages
/// show, so until then a pair that comes again is compared again.
class PairMemo {
 public:
  bool isRepeat(Type left, Type right) {
    return ++steps_ > kRunawayWalk && !met_.emplace(left.identity(), right.identity()).second;
  }

 private:
  size_t steps_ = 0;
  absl::flat_hash_set<std::pair<uintptr_t, uintptr_t>> met_;
};

namespace detail {

template <class Wanted, class Rewrite>
Type rewriteEach(Type type, Rewrite& rewrite, TypeMemo& memo) {
  if (!type.contains<Wanted>()) return type;
  return memo.of(type, [&] {
    Type rebuilt = mapChildren(type, [&](Type child) { return rewriteEach<Wanted>(child, rewrite, memo); });
    return rebuilt.is<Wanted>() ? rewrite(rebuilt) : rebuilt;
  });
}

}  // namespace detail

/// Rewrites the `Wanted` nodes, each after its children. A shared node may be handed over only once.
template <class Wanted, class Rewrite>
Type rewriteEach(Type type, Rewrite&& rewrite) {
  if (!type.contains<Wanted>()) return type;
  TypeMemo memo;
  return detail::rewriteEach<Wanted>(type, rewrite, memo);
}

/// Visits the `Wanted` nodes in the same way.
template <class Wanted, class Visit>
void visitEach(Type type, Visit&& visit) {
  rewriteEach<Wanted>(type, [&](Type node) {
    visit(node.get<Wanted>());
    return node;
  });
}

}  // namespace orvanta
