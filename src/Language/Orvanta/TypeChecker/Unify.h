#pragma once

#include <utility>
#include <vector>

#include "Language/Orvanta/TypeChecker/CheckState.h"

namespace orvanta {

/// Whether both types are the same unknown, variable, string, constructor or skolem, or the empty row.
bool isSameLeaf(Type left, Type right);

/// Makes two types equal by solving unknowns. Of two unknowns, the left one is solved to the right one.
Result<> unifyTypes(CheckState& state, Type left, Type right);

/// Whether the two are one node that unifies with itself without further ado. A row with an annotated tail does not,
/// and a quantifier draws a number that messages can show.
inline bool triviallyUnify(Substitution& substitution, Type left, Type right) {
  return same(left, right) && !substitution.apply(left).contains<TypeWildcard, ForAll, KindedType>();
}

/// Two rows lined up. All three lists are in the order of their labels.
struct AlignedRows {
  /// The types of the entries that both rows have; the n-th entry of a label meets the n-th.
  std::vector<std::pair<Type, Type>> shared;
  /// What is left of each row.
  RowList left;
  RowList right;
};

/// Takes the rows as they stand: a tail that is a solved unknown is a tail.
AlignedRows alignRows(Type left, Type right);

}  // namespace orvanta
