/*
 * Makes two types equal by solving their unknowns in the shared substitution, or reports the pair
 * that cannot be made equal. `unify` settles roots that are equal, unknown or already compared,
 * and takes applications apart itself; `unifyOthers` handles quantifiers, kind annotations,
 * constraints and rows. Nested comparisons go through `unifyParts`, which undoes solutions and
 * adds a hint when one fails. Rows are first split by `alignRows` into shared fields and
 * leftovers, and the leftovers are then absorbed by unknown tails.
 */
#include "Language/Orvanta/TypeChecker/Unify.h"

#include <algorithm>

#include "Language/Orvanta/SharedTypes.h"
#include "Language/Orvanta/TypeChecker/Skolems.h"

namespace orvanta {
namespace {

// The constraints are taken by value, so blanking their arguments does not touch the caller's.
// Whatever else they hold must be equal.
bool isSameClass(Constraint left, Constraint right) {
  left.constraintArgs = right.constraintArgs = {};
  return left == right;
}

Type toRow(const RowList& row) { return rowFromList(row.items, row.tail); }

// Messages show each pair of types with all that was solved when their comparison began. Substituting at every level
// would be quadratic, so only the roots are resolved on the way down; a failure, on its way up, undoes the solutions of
// each level before it describes that level.
class Unifier {
 public:
  explicit Unifier(CheckState& state) : state_(state), substitution_(state.substitution) {}

  Result<> unify(Type left, Type right) {
    checkStack();
    // Only the roots are resolved, so the tests below see a `TUnknown` just where it is still
    // unsolved.
    left = substitution_.resolve(left);
    right = substitution_.resolve(right);
    if (triviallyUnify(substitution_, left, right) || isSameLeaf(left, right)) return {};
    if (const auto* unknown = left.as<TUnknown>()) return solve(*unknown, right);
    if (const auto* unknown = right.as<TUnknown>()) return solve(*unknown, left);
    // A repeat can be taken as done because a failure is passed all the way up: no comparison
    // follows an undo, so the solutions of the earlier one still stand. Unknowns are dealt with
    // before this point, so the memo never holds a pair with an unknown at its root.
    if (compared_.isRepeat(left, right)) return {};

    // Both halves of an application share this mark. If the arguments fail, the solutions found
    // for the functions are undone too.
    Substitution::Mark entry = substitution_.mark();
    if (left.is<TypeApp>() && right.is<TypeApp>()) {
      TRY(unifyParts(entry, left.get<TypeApp>().function, right.get<TypeApp>().function));
      return unifyParts(entry, left.get<TypeApp>().argument, right.get<TypeApp>().argument);
    }
    // Here the whole types are substituted, since rows are taken apart below and failures put
    // these types in their messages.
    return unifyOthers(entry, substitution_.apply(left), substitution_.apply(right));
  }

 private:
  Result<> unifyParts(Substitution::Mark entry, Type left, Type right) {
    Result<> result = unify(left, right);
    if (result) return result;
    substitution_.undoTo(entry);
    return rethrowWithHint(ErrorUnifyingTypes{substitution_.apply(left), substitution_.apply(right)}, result);
  }

  Result<> unifyOthers(Substitution::Mark entry, Type left, Type right) {
    if (const auto* quantifier = left.as<ForAll>()) {
      // Two quantified types get the same skolem, so `forall a. a -> a` and `forall b. b -> b`
      // turn into equal bodies. Against a type with no quantifier, the skolem meets whatever
      // stands in its place.
      int64_t skolem = newSkolemConstant(state_);
      left = skolemize(state_, *quantifier, quantifier->ann, skolem);
      if (const auto* other = right.as<ForAll>()) right = skolemize(state_, *other, other->ann, skolem);
      return unifyParts(entry, left, right);
    }
    // Swapping the sides lets the branch above handle a quantifier found only on the right.
    if (right.is<ForAll>()) return unifyParts(entry, right, left);
    if (const auto* kinded = left.as<KindedType>()) return unifyParts(entry, kinded->type, right);
    if (const auto* kinded = right.as<KindedType>()) return unifyParts(entry, left, kinded->type);
    // One side being a row is enough. A side that is a bare unknown has been solved in `unify` and
    // does not get here.
    if (left.is<RCons, REmpty>() || right.is<RCons, REmpty>()) return unifyRows(entry, left, right);
    if (left.is<ConstrainedType>()) return unifyConstrained(entry, left, right);
    if (right.is<ConstrainedType>()) return fail(ConstrainedTypeUnified{right, left});
    return fail(TypesDoNotUnify{left, right});
  }

  // Constraints unify only with constraints of the same class, argument by argument and then body
  // by body. `left` must be a `ConstrainedType`.
  Result<> unifyConstrained(Substitution::Mark entry, Type left, Type right) {
    const auto& constrained = left.get<ConstrainedType>();
    const auto* other = right.as<ConstrainedType>();
    if (other == nullptr || !isSameClass(constrained.constraint, other->constraint))
      return fail(ConstrainedTypeUnified{left, right});
    List<Type> arguments = constrained.constraint.constraintArgs;
    List<Type> otherArguments = other->constraint.constraintArgs;
    for (size_t i = 0; i < std::min(arguments.size(), otherArguments.size()); ++i) {
      TRY(unifyParts(entry, arguments[i], otherArguments[i]));
    }
    return unifyParts(entry, constrained.body, other->body);
  }

  Result<> unifyRows(Substitution::Mark entry, Type left, Type right) {
    AlignedRows rows = alignRows(left, right);
    for (auto [leftField, rightField] : rows.shared) TRY(unifyParts(entry, leftField, rightField));
    // The tails were read before the shared fields were unified. If a field has solved one, the
    // leftovers are compared afresh with the new tail. The new mark keeps what the shared fields
    // solved, which the rebuilt rows rely on, as they no longer contain those fields.
    if (isStale(rows.left.tail) || isStale(rows.right.tail))
      return unifyParts(substitution_.mark(), toRow(rows.left), toRow(rows.right));

    const auto* leftTail = rows.left.tail.as<TUnknown>();
    const auto* rightTail = rows.right.tail.as<TUnknown>();
    bool sameTail =
        rows.left.tail.is<TUnknown, REmpty, TypeVar, Skolem>() && isSameLeaf(rows.left.tail, rows.right.tail);
    if (sameTail && rows.left.items.empty() && rows.right.items.empty()) return {};
    // A side with no leftovers can take all of the other's: `( a :: Int | t )` against `( a ::
    // Int, b :: String )` solves `t` to `( b :: String )`. With both sides empty, one unknown tail
    // is solved to the other tail.
    if (leftTail != nullptr && rows.left.items.empty()) return solve(*leftTail, toRow(rows.right));
    if (rightTail != nullptr && rows.right.items.empty()) return solve(*rightTail, toRow(rows.left));
    // The tails must differ, because a single unknown cannot supply each side's missing fields and
    // still be the same row.
    if (leftTail != nullptr && rightTail != nullptr && !sameTail) return extendEachOther(rows.left, rows.right);
    return fail(addHint(ErrorUnifyingTypes{left, right}, errorMessage(TypesDoNotUnify{left, right})));
  }

  // A field can mention the tail of its own row, and so solve it.
  bool isStale(Type tail) { return !same(substitution_.apply(tail), tail); }

  // For `( a :: Int | t )` and `( b :: String | u )`, `t` becomes `( b :: String | v )` and `u`
  // becomes `( a :: Int | v )`, so both rows end up with `a`, `b` and the new tail `v`.
  Result<> extendEachOther(const RowList& left, const RowList& right) {
    const auto& leftTail = left.tail.get<TUnknown>();
    const auto& rightTail = right.tail.get<TUnknown>();
    // The left items go into the solution of the right tail and the right items into that of the
    // left, so each set is checked against the tail that will hold it before either is solved.
    for (const RowListItem& item : left.items) TRY(occursCheck(rightTail, substitution_.apply(item.rowListEntryType)));
    for (const RowListItem& item : right.items) TRY(occursCheck(leftTail, substitution_.apply(item.rowListEntryType)));
    Type rest = substitution_.fresh();
    TRY(solve(leftTail, rowFromList(right.items, rest)));
    return solve(rightTail, rowFromList(left.items, rest));
  }

  // A refusal by the substitution is reported as an infinite type.
  Result<> solve(const TUnknown& unknown, Type type) {
    return substitution_.solve(unknown.number, type) ? Result<>() : fail(InfiniteType{substitution_.apply(type)});
  }

  static Result<> occursCheck(const TUnknown& unknown, Type type) {
    if (type.is<TUnknown>()) return {};
    bool occurs = false;
    visitEach<TUnknown>(type, [&](const TUnknown& other) { occurs |= other.number == unknown.number; });
    return occurs ? fail(InfiniteType{type}) : Result<>();
  }

  CheckState& state_;
  Substitution& substitution_;
  PairMemo compared_;
};

}  // namespace

// Equal indices let each case read the right side as the same alternative. Compound types give
// false even when compared with themselves, so false means only that the question was not settled
// here.
bool isSameLeaf(Type left, Type right) {
  if (left.index() != right.index()) return false;
  return left.match([&](const TUnknown& unknown) { return unknown.number == right.get<TUnknown>().number; },
                    [&](const TypeVar& variable) { return variable.name == right.get<TypeVar>().name; },
                    [&](const TypeLevelString& text) { return text.string == right.get<TypeLevelString>().string; },
                    [&](const TypeConstructor& named) { return named.name == right.get<TypeConstructor>().name; },
                    [&](const Skolem& skolem) { return skolem.number == right.get<Skolem>().number; },
                    [](const REmpty&) { return true; }, [](const auto&) { return false; });
}

// Each call has its own `Unifier`, so the memo of compared pairs does not carry over to a later
// call, when the substitution may have been rolled back.
Result<> unifyTypes(CheckState& state, Type left, Type right) {
  return rethrowWithHint(ErrorUnifyingTypes{left, right}, Unifier(state).unify(left, right));
}

// Merges two rows sorted by label. `( a, b | r )` and `( b, c )` give `b` as shared, `a` with tail
// `r` on the left, and `c` with an empty tail on the right. Repeated labels pair off one by one:
// `( x, x )` against `( x )` shares the first and leaves the second on the left.
AlignedRows alignRows(Type left, Type right) {
  RowList first = rowToSortedList(left);
  RowList second = rowToSortedList(right);
  AlignedRows rows{{}, {{}, first.tail}, {{}, second.tail}};
  auto a = first.items.begin();
  auto b = second.items.begin();
  while (a != first.items.end() && b != second.items.end()) {
    if (a->rowListLabel == b->rowListLabel)
      rows.shared.emplace_back((a++)->rowListEntryType, (b++)->rowListEntryType);
    else if (a->rowListLabel < b->rowListLabel)
      rows.left.items.push_back(*a++);
    else
      rows.right.items.push_back(*b++);
  }
  // At least one list is used up by now, so these labels have no partner, and appending them keeps
  // the leftovers sorted.
  rows.left.items.insert(rows.left.items.end(), a, first.items.end());
  rows.right.items.insert(rows.right.items.end(), b, second.items.end());
  return rows;
}

}  // namespace orvanta
