#include "Language/Orvanta/TypeChecker/Substitution.h"

#include "Language/Orvanta/AST/Traversals.h"
#include "Language/Orvanta/SharedTypes.h"

namespace orvanta {

Type Substitution::fresh() {
  solutions_.emplace_back();
  mentioned_.push_back(false);
  return TUnknown{NullSourceAnn, static_cast<int64_t>(solutions_.size() - 1)};
}

// Most unknowns are part of no other solution, and so cannot hide behind one. Looking behind solutions all the same
// would make each level of a nested expression walk the types of all those below it.
bool Substitution::solve(int64_t unknown, Type solution) {
  if (mentioned_[static_cast<size_t>(unknown)]) solution = apply(solution);
  bool occurs = false;
  visitEach<TUnknown>(solution, [&](const TUnknown& part) {
    occurs |= part.number == unknown;
    mentioned_[static_cast<size_t>(part.number)] = true;
  });
  if (!occurs) store(unknown, solution);
  return !occurs;
}

void Substitution::store(int64_t unknown, Type solution) {
  auto index = static_cast<size_t>(unknown);
  changes_.push_back({index, std::exchange(solutions_[index], solution)});
}

void Substitution::undoTo(Mark mark) {
  for (; changes_.size() > mark.changes; changes_.pop_back()) {
    solutions_[changes_.back().unknown] = changes_.back().previous;
  }
  solutions_.resize(mark.unknowns);
  mentioned_.resize(mark.unknowns);
}

std::optional<Type> Substitution::solutionOf(Type type) const {
  const auto* unknown = type.as<TUnknown>();
  return unknown != nullptr ? solutions_[static_cast<size_t>(unknown->number)] : std::nullopt;
}

// Both this and `apply` store what they find, so that no chain of solutions is followed twice.
Type Substitution::resolveUnknown(Type unknown) {
  Type last = unknown;
  while (std::optional<Type> next = solutionOf(last)) last = *next;
  for (auto next = solutionOf(unknown); next && !same(*next, last); next = solutionOf(unknown)) {
    store(std::exchange(unknown, *next).get<TUnknown>().number, last);
  }
  return last;
}

Type Substitution::applyToOpen(Type type) {
  TypeMemo memo;
  return apply(type, memo);
}

Type Substitution::apply(Type type, TypeMemo& memo) {
  Type root = resolve(type);
  if (root.is<TUnknown>() || !root.contains<TUnknown>()) return root;
  Type applied = memo.of(root, [&] { return mapChildren(root, [&](Type child) { return apply(child, memo); }); });
  if (type.is<TUnknown>() && !same(applied, root)) store(type.get<TUnknown>().number, applied);
  return applied;
}

Constraint Substitution::apply(Constraint constraint) {
  constraint.constraintArgs = constraint.constraintArgs.map([&](Type argument) { return apply(argument); });
  return constraint;
}

Expr Substitution::apply(Expr expr) {
  TypeMemo memo;
  return overTypes(expr, [&](Type type) {
    memo.nextWalk();
    return apply(type, memo);
  });
}

}  // namespace orvanta
