#pragma once

#include <bit>
#include <vector>

#include <absl/container/flat_hash_map.h>

#include "Support/Chain.h"
#include "Support/Integer.h"
#include "Support/Parts.h"

namespace support {
namespace detail {

// What was shared stays shared: unfolded, a type can be exponentially larger than its nodes.
class Copier {
 public:
  template <class T>
  bool operator()(T& value) {
    static_assert(!std::is_pointer_v<T> && !std::is_same_v<T, std::string_view>, "this would be left dangling");
    if constexpr (IsNode<T>) {
      if (!recall(value)) {
        T original = value;
        updateParts(value, *this);
        remember(original, value);
      }
    } else if constexpr (kIsInstanceOf<T, Chain>) {
      copyChain(value);
    } else if constexpr (HasParts<T>) {
      updateParts(value, *this);
    } else if constexpr (std::is_same_v<T, Integer>) {
      value = value.copy();
    }
    return true;
  }

 private:
  template <class T>
  void copyChain(Chain<T>& chain) {
    std::vector<Chain<T>> uncopied;
    for (; !chain.empty() && !recall(chain); chain = chain.rest()) uncopied.push_back(chain);
    for (; !uncopied.empty(); uncopied.pop_back()) {
      T item = uncopied.back().front();
      (*this)(item);
      chain = chain.prepend(item);
      remember(uncopied.back(), chain);
    }
  }

  template <class Handle>
  bool recall(Handle& handle) const {
    auto found = copies_.find(std::bit_cast<uintptr_t>(handle));
    if (found != copies_.end()) handle = std::bit_cast<Handle>(found->second);
    return found != copies_.end();
  }

  template <class Handle>
  void remember(Handle original, Handle copy) {
    copies_.emplace(std::bit_cast<uintptr_t>(original), std::bit_cast<uintptr_t>(copy));
  }

  absl::flat_hash_map<uintptr_t, uintptr_t> copies_;
};

}  // namespace detail

/// A copy of `value` that lies wholly in `arena`, so that it outlives the arena it was built in.
template <class T>
T copyOut(T value, Arena& arena) {
  ArenaScope scope(arena);
  detail::Copier()(value);
  return value;
}

}  // namespace support
