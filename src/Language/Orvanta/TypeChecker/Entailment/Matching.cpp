/*
 * Decides whether a dictionary's head fits the arguments of a constraint. matchInstance first
 * walks each argument along its head type and records what every head variable meets. If the
 * matched positions determine all the others, it then checks that the types bound to the same
 * variable agree. The two steps treat open types differently: unknowns leave the first undecided,
 * skolems the second. Outcomes are ordered from Match to Apart, and combining them keeps the
 * worst.
 */
#include "Language/Orvanta/TypeChecker/Entailment/Matching.h"

#include <algorithm>

#include "Language/Orvanta/SharedTypes.h"
#include "Language/Orvanta/TypeChecker/Unify.h"

namespace orvanta {
namespace {

using enum Matched;

// The worse of two outcomes. The second is not computed if the first is the worst.
Matched both(Matched first, auto&& second) { return first == Apart ? Apart : std::max(first, second()); }

template <class Alt>
bool areBoth(Type a, Type b) {
  return a.is<Alt>() && b.is<Alt>();
}

Matched compareApplications(const TypeApp& a, const TypeApp& b, auto&& compare) {
  return both(compare(a.function, b.function), [&] { return compare(a.argument, b.argument); });
}

Matched compareRows(Type a, Type b, auto&& compareEntries, auto&& compareRemainders) {
  AlignedRows rows = alignRows(a, b);
  Matched outcome = Match;
  for (const auto& entries : rows.shared)
    outcome = both(outcome, [&] { return compareEntries(entries.first, entries.second); });
  // The remainders are examined by the kind of node at their tail, which an annotation would hide.
  rows.left.tail = stripKinds(rows.left.tail);
  rows.right.tail = stripKinds(rows.right.tail);
  return both(outcome, [&] { return compareRemainders(rows.left, rows.right); });
}

bool endAlike(const RowList& a, const RowList& b) {
  return a.items.empty() && b.items.empty() && a.tail.is<REmpty, TypeVar, TUnknown, Skolem>() &&
         isSameLeaf(a.tail, b.tail);
}

// Compares what is left after the shared labels. For (a :: Int, b :: Int) against the head (a :: t
// | r), b remains and r is bound to (b :: Int). A label that only the head has makes them Apart,
// unless the row has nothing left but an unknown, which may yet supply it.
Matched matchRowRemainders(const RowList& row, const RowList& head, TypeVarBindings& bindings) {
  if (endAlike(row, head)) return Match;
  if (row.items.empty() && row.tail.is<TUnknown>()) return Unknown;
  if (!head.items.empty() || !head.tail.is<TypeVar>()) return Apart;
  bindings.emplace_back(head.tail.get<TypeVar>().name, rowFromList(row.items, row.tail));
  return Match;
}

Matched matchHeadType(Type type, Type head, TypeVarBindings& bindings, PairMemo& compared) {
  checkStack();
  if (compared.isRepeat(type, head)) return Match;  // the worst outcome counts, and this pair has given its own
  type = stripKinds(type);
  head = stripKinds(head);
  // This comes before the other cases because a head variable takes any type, even an unknown.
  if (const auto* variable = head.as<TypeVar>()) {
    bindings.emplace_back(variable->name, type);
    return Match;
  }
  auto matchParts = [&](Type part, Type headPart) { return matchHeadType(part, headPart, bindings, compared); };
  if (areBoth<TypeApp>(type, head)) return compareApplications(type.get<TypeApp>(), head.get<TypeApp>(), matchParts);
  if (areBoth<RCons>(type, head)) {
    return compareRows(type, head, matchParts,
                       [&](const RowList& a, const RowList& b) { return matchRowRemainders(a, b, bindings); });
  }
  // Only an unknown in the argument leaves the outcome open. A skolem against a different leaf is
  // Apart.
  return isSameLeaf(type, head) ? Match : type.is<TUnknown>() ? Unknown : Apart;
}

Matched compareRowRemainders(const RowList& a, const RowList& b) {
  auto isBareSkolem = [](const RowList& row) { return row.items.empty() && row.tail.is<Skolem>(); };
  return endAlike(a, b) ? Match : isBareSkolem(a) || isBareSkolem(b) ? Unknown : Apart;
}

// Here it is skolems that leave the outcome open, while an unknown agrees with nothing but itself.
Matched compareBoundTypes(Type a, Type b, PairMemo& compared) {
  checkStack();
  // Identical types that contain a ForAll or a wildcard do not take this shortcut and are compared
  // by their structure.
  if (same(a, b) && !a.contains<ForAll, TypeWildcard>()) return Match;
  if (compared.isRepeat(a, b)) return Match;  // the worst outcome counts, and this pair has given its own
  auto compareParts = [&](Type left, Type right) { return compareBoundTypes(left, right, compared); };
  a = stripKinds(a);
  b = stripKinds(b);
  if (a.is<Skolem>() || b.is<Skolem>()) return isSameLeaf(a, b) ? Match : Unknown;
  if (areBoth<TypeApp>(a, b)) return compareApplications(a.get<TypeApp>(), b.get<TypeApp>(), compareParts);
  // One row is enough here, so that an empty row is aligned with a non-empty one and the entries
  // left over make them Apart.
  if (a.is<RCons>() || b.is<RCons>()) return compareRows(a, b, compareParts, compareRowRemainders);
  return isSameLeaf(a, b) ? Match : Apart;
}

Matched checkBindings(const TypeVarBindings& bindings) {
  PairMemo compared;
  Matched outcome = Match;
  for (auto first = bindings.begin(); first != bindings.end(); ++first) {
    // Every pair counts, as agreement does not carry over from one pair to the next. If a variable
    // has met Int, a skolem and String, the neighbouring pairs are both Unknown, and only Int with
    // String shows that they are Apart.
    for (auto second = first + 1; second != bindings.end(); ++second) {
      if (first->first == second->first)
        outcome = both(outcome, [&] { return compareBoundTypes(first->second, second->second, compared); });
    }
  }
  return outcome;
}

using Positions = absl::InlinedVector<int64_t, 8>;

// Whether the known positions, with all that they determine, are all the positions.
bool isCovered(List<FunctionalDependency> dependencies, Positions known, int64_t arity) {
  auto isKnown = [&](int64_t position) { return std::ranges::find(known, position) != known.end(); };
  size_t before = 0;
  // A dependency may need what a later one determines, so the passes repeat until nothing is
  // added. With 0 determining 1 and an arity of 2, knowing 0 covers both positions, while knowing
  // 1 does not.
  do {
    before = known.size();
    for (const auto& [determiners, determined] : dependencies) {
      if (!std::ranges::all_of(determiners, isKnown)) continue;
      for (int64_t position : determined) {
        if (!isKnown(position)) known.push_back(position);
      }
    }
  } while (known.size() != before);
  // No position is in the list twice, so the right count with all of them below the arity means
  // that none is missing.
  return std::ssize(known) == arity && std::ranges::all_of(known, [&](int64_t position) { return position < arity; });
}

}  // namespace

Matched matchInstance(List<FunctionalDependency> dependencies, List<Type> arguments, List<Type> head,
                      TypeVarBindings& bindings) {
  bindings.clear();
  int64_t arity = std::min(std::ssize(arguments), std::ssize(head));
  Positions known;
  PairMemo compared;
  Matched worst = Match;
  for (int64_t position = 0; position < arity; ++position) {
    size_t boundBefore = bindings.size();
    Matched outcome = matchHeadType(arguments[position], head[position], bindings, compared);
    // A determined position cannot rule the dictionary out, and its bindings are dropped so that
    // checkBindings does not see them. For the head C Int String, where the first argument
    // determines the second, C Int ?x is a Match although the second position is Unknown.
    if (anyDetermines(dependencies, position))
      bindings.resize(boundBefore);
    else if (outcome == Apart)
      return Apart;
    if (outcome == Match) known.push_back(position);
    worst = std::max(worst, outcome);
  }
  // Without full cover the outcome is at least Unknown, so a Match always rests on positions that
  // settle the whole head.
  return isCovered(dependencies, std::move(known), arity) ? checkBindings(bindings) : std::max(worst, Unknown);
}

}  // namespace orvanta
