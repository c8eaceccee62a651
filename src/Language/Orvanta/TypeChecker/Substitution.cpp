#include "Language/Orvanta/TypeChecker/Substitution.h"

#include "Language/Orvanta/AST/Traversals.h"
#include "Language/Orvanta/TypeChecker/SharedTypes.h"

namespace orvanta {

Type Substitution::fresh() {
  solutions_.emplace_back();
  return TUnknown{NullSourceAnn, static_cast<int64_t>(solutions_.size() - 1)};
}

void Substitution::solve(int64_t unknown, Type solution) {
  auto index = static_cast<size_t>(unknown);
  changes_.push_back({index, std::exchange(solutions_[index], solution)});
}

void Substitution::undoTo(Mark mark) {
  for (; changes_.size() > mark.changes; changes_.pop_back()) {
    solutions_[changes_.back().unknown] = changes_.back().previous;
  }
  solutions_.resize(mark.unknowns);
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
    solve(std::exchange(unknown, *next).get<TUnknown>().number, last);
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
  if (type.is<TUnknown>() && !same(applied, root)) solve(type.get<TUnknown>().number, applied);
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
