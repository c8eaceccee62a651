/*
 * Shows two rows by what sets them apart: the entries of both are sorted, and those that the other
 * side has as well are removed. The tails are kept.
 */
#include "Language/Orvanta/Errors/RowDifference.h"

#include <algorithm>

#include "Language/Orvanta/Pretty/Types.h"

namespace orvanta {
namespace {

// Label first, then type. The sort and the binary search must use this same order, or equal
// entries could be missed.
bool comesBefore(const RowListItem& a, const RowListItem& b) {
  return a.rowListLabel != b.rowListLabel ? a.rowListLabel < b.rowListLabel : a.rowListEntryType < b.rowListEntryType;
}

RowList sortedEntries(Type row) {
  RowList list = rowToList(row);
  std::ranges::stable_sort(list.items, comesBefore);
  return list;
}

// One equal entry on the other side takes out every copy on this one.
Type withoutEntriesOf(const RowList& other, RowList row) {
  std::erase_if(row.items,
                [&](const RowListItem& item) { return std::ranges::binary_search(other.items, item, comesBefore); });
  return rowFromList(row.items, row.tail);
}

}  // namespace

std::pair<Box, Box> mismatchBlocks(const Style& style, Type left, Type right) {
  if (style.fullHints() || !left.is<RCons>() || !right.is<RCons>()) return {style.block(left), style.block(right)};
  RowList leftRow = sortedEntries(left);
  RowList rightRow = sortedEntries(right);
  // For the rows (a: Int, b: Int) and (a: Int, b: String) just the entry `b` is left on both
  // sides.
  return {style.block(typeDiffAsBox(style.depth(), withoutEntriesOf(rightRow, leftRow))),
          style.block(typeDiffAsBox(style.depth(), withoutEntriesOf(leftRow, rightRow)))};
}

}  // namespace orvanta
