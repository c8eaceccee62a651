#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include <absl/container/flat_hash_set.h>

#include "Support/List.h"

namespace support {

/// The first occurrence of each item, in their order.
template <class T>
List<T> withoutRepeats(List<T> items) {
  absl::flat_hash_set<T> seen;
  return items.filter([&](const T& item) { return seen.insert(item).second; });
}

/// The second and later occurrences, in their order.
template <class T>
List<T> repeatsIn(List<T> items) {
  if (items.size() < 2) return {};
  absl::flat_hash_set<T> seen;
  return items.filter([&](const T& item) { return !seen.insert(item).second; });
}

/// Sorts the items and leaves one of each.
template <class T, class Less = std::ranges::less>
void sortDistinct(std::vector<T>& items, Less less = {}) {
  std::ranges::sort(items, less);
  items.erase(std::unique(items.begin(), items.end()), items.end());
}

}  // namespace support
