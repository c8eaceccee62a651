#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "Support/List.h"

namespace programs {

/// Draws that depend on the seed alone, which those of the standard distributions do not. Callers keep it so by never
/// drawing in two arguments of one call.
class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}

  size_t below(size_t limit) { return engine_() % limit; }
  size_t between(size_t least, size_t most) { return least + below(most - least + 1); }
  bool percent(size_t chance) { return below(100) < chance; }

  template <class Items>
  auto pick(const Items& items) {
    return *(std::begin(items) + below(std::size(items)));
  }

  template <class T>
  support::List<T> shuffled(support::List<T> list) {
    std::vector<T> items = list.toVector();
    for (size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[below(i)]);
    return items;
  }

  /// From `least` to `most` results of `draw`.
  template <class Draw>
  auto several(size_t least, size_t most, Draw draw) {
    std::vector<decltype(draw())> items;
    for (size_t count = between(least, most); count > 0; --count) items.push_back(draw());
    return support::List<decltype(draw())>(items);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace programs
