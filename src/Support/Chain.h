#pragma once

#include <cstddef>
#include <iterator>

#include "Support/Arena.h"

namespace support {

/// An immutable linked list in an arena. Chains share their tails, so keeping one as a snapshot is free.
template <class T>
class Chain {
  struct Cell;

 public:
  using value_type = T;

  class Iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    explicit Iterator(const Cell* cell = nullptr) : cell_(cell) {}
    const T& operator*() const { return cell_->item; }
    const T* operator->() const { return &cell_->item; }
    Iterator& operator++() {
      cell_ = cell_->next;
      return *this;
    }
    Iterator operator++(int) { return Iterator(std::exchange(cell_, cell_->next)); }
    bool operator==(const Iterator&) const = default;

   private:
    const Cell* cell_;
  };

  constexpr Chain() = default;

  /// The items of `items` in their order, then those of `tail`.
  template <class Range>
  static Chain copyOf(const Range& items, Chain tail = {}) {
    for (auto item = std::rbegin(items); item != std::rend(items); ++item) tail = tail.prepend(*item);
    return tail;
  }

  [[nodiscard]] Chain prepend(const T& item) const { return Chain(Arena::current().copy(Cell{item, first_})); }

  bool empty() const { return first_ == nullptr; }
  const T& front() const { return first_->item; }
  Chain rest() const { return Chain(first_->next); }
  Iterator begin() const { return Iterator(first_); }
  Iterator end() const { return Iterator(); }

  /// Equal for two chains exactly when they are the very same cells.
  const void* identity() const { return first_; }

 private:
  struct Cell {
    T item;
    const Cell* next;
  };

  explicit Chain(const Cell* first) : first_(first) {}

  const Cell* first_ = nullptr;
};

}  // namespace support
