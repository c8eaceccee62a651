/*
 * Solves equations between kinds by unification. Each unknown owns a slot in the solution list;
 * unify fills the slots through solve, resolve and apply read them back, and finish gives the
 * final kind once all equations are in.
 */
#include "Language/Orvanta/TypeChecker/KindSolver.h"

#include <algorithm>

#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Prim.h"

namespace orvanta {
namespace {

// It points at both kinds, the later one first.
ErrorMessage mismatch(Kind left, Kind right) {
  std::vector<SourceSpan> spans{annForKind(left).span, annForKind(right).span};
  // Kinds without a source position would add nothing to point at. If neither has one, the message
  // goes out without a position.
  std::erase(spans, NullSourceSpan);
  std::ranges::sort(spans, std::greater());
  ErrorMessage message = errorMessage(KindsDoNotUnify{left, right});
  return spans.empty() ? message : addHint(PositionedError{spans}, message);
}

}  // namespace

// The slot and the number must advance together, since solutionOf indexes by the distance from
// `first_`. With a counter starting at 7, the second unknown is number 8 in slot 1. Nothing else
// may draw from the counter while this solver still makes unknowns.
Kind KindSolver::fresh(const SourceAnn& ann) {
  solutions_.emplace_back();
  return KUnknown{ann, counter_++};
}

Result<> KindSolver::unify(Kind left, Kind right) {
  checkStack();
  // Resolving first ensures that solve gets an unknown without a solution, so no earlier solution
  // is overwritten.
  left = resolve(left);
  right = resolve(right);
  if (const auto* unknown = left.as<KUnknown>()) return solve(*unknown, right);
  if (const auto* unknown = right.as<KUnknown>()) return solve(*unknown, left);
  if (left.is<NamedKind>() && right.is<NamedKind>() && left.get<NamedKind>().name == right.get<NamedKind>().name)
    return {};
  if (left.is<Row>() && right.is<Row>()) return unify(left.get<Row>().element, right.get<Row>().element);
  if (left.is<FunKind>() && right.is<FunKind>()) {
    TRY(unify(left.get<FunKind>().argument, right.get<FunKind>().argument));
    return unify(left.get<FunKind>().result, right.get<FunKind>().result);
  }
  return fail(mismatch(apply(left), apply(right)));
}

Kind KindSolver::finish(Kind kind) {
  return everywhereOnKinds(
      apply(kind), [](Kind part) { return part.is<KUnknown>() ? reannotate(kindType, annForKind(part)) : part; });
}

Kind KindSolver::resolve(Kind kind) {
  const auto* unknown = kind.as<KUnknown>();
  if (unknown == nullptr) return kind;
  std::optional<Kind>& solution = solutionOf(*unknown);
  if (!solution) return kind;
  checkStack();
  // Shortens chains: if 1 leads to 2 and 2 to `Type`, both slots hold `Type` afterwards.
  solution = resolve(*solution);
  return *solution;
}

Kind KindSolver::apply(Kind kind) {
  return everywhereOnKinds(kind, [&](Kind part) {
    Kind resolved = resolve(part);
    // A solution may contain solved unknowns itself, so it is applied again until nothing changes.
    // This ends because solve refuses cyclic solutions.
    return same(resolved, part) ? part : apply(resolved);
  });
}

bool KindSolver::occurs(const KUnknown& unknown, Kind kind) {
  return resolve(kind).match(
      [&](const KUnknown& other) { return other.number == unknown.number; },
      [&](const Row& row) { return occurs(unknown, row.element); },
      [&](const FunKind& arrow) { return occurs(unknown, arrow.argument) || occurs(unknown, arrow.result); },
      [](const NamedKind&) { return false; });
}

// Unifying an unknown with itself succeeds and stores nothing, as a slot that pointed to itself
// would make resolve loop. An unknown k against `k -> Type` fails as infinite.
Result<> KindSolver::solve(const KUnknown& unknown, Kind kind) {
  if (!occurs(unknown, kind))
    solutionOf(unknown) = kind;
  else if (!kind.is<KUnknown>())
    return fail(InfiniteKind{apply(kind)});
  return {};
}

}  // namespace orvanta
