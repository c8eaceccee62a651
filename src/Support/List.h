#pragma once

#include <algorithm>
#include <compare>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

#include "Support/Arena.h"

namespace support {

/// An immutable slice of an arena. Copying a list or taking a part of it is free; making one from a vector or from
/// braces copies the items into the current arena.
template <class T>
class List {
 public:
  using value_type = T;
  using const_iterator = const T*;

  constexpr List() = default;
  List(std::initializer_list<T> items) : List(copyOf(items)) {}
  template <std::same_as<T> Item>
  List(const std::vector<Item>& items) : List(copyOf(items)) {}

  template <class Range>
  static List copyOf(const Range& items) {
    size_t size = std::size(items);
    if (size == 0) return {};
    T* data = Arena::current().allocate<T>(size);
    std::uninitialized_copy(std::begin(items), std::end(items), data);
    return adopt(data, size);
  }

  /// A list over items that already lie in an arena.
  static List adopt(const T* data, size_t size) {
    List list;
    list.data_ = data;
    list.size_ = size;
    return list;
  }

  const T* data() const { return data_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }
  auto rbegin() const { return std::make_reverse_iterator(end()); }
  auto rend() const { return std::make_reverse_iterator(begin()); }

  const T& operator[](size_t index) const {
    if (index >= size_) [[unlikely]]
      internalError("list index out of range");
    return data_[index];
  }
  const T& front() const { return (*this)[0]; }
  const T& back() const { return (*this)[size_ - 1]; }

  /// The first `count` items, or all if there are fewer.
  List take(size_t count) const { return adopt(data_, std::min(count, size_)); }
  /// What `take` leaves.
  List drop(size_t count) const { return count < size_ ? adopt(data_ + count, size_ - count) : List(); }

  bool contains(const T& item) const { return std::find(begin(), end(), item) != end(); }

  std::vector<T> toVector() const { return std::vector<T>(begin(), end()); }

  /// The results of `function`, which is called from the first item to the last.
  template <class Function>
  auto map(Function&& function) const {
    using Mapped = std::remove_cvref_t<std::invoke_result_t<Function&, const T&>>;
    if (empty()) return List<Mapped>();
    auto* mapped = Arena::current().allocate<Mapped>(size_);
    for (size_t i = 0; i < size_; ++i) new (mapped + i) Mapped(std::invoke(function, data_[i]));
    return List<Mapped>::adopt(mapped, size_);
  }

  template <class Predicate>
  List filter(Predicate&& keep) const {
    std::vector<T> kept;
    std::copy_if(begin(), end(), std::back_inserter(kept), keep);
    return kept.size() == size_ ? *this : List(kept);
  }

  friend List concat(List first, List second) {
    if (first.empty()) return second;
    if (second.empty()) return first;
    T* data = Arena::current().allocate<T>(first.size_ + second.size_);
    std::uninitialized_copy(second.begin(), second.end(), std::uninitialized_copy(first.begin(), first.end(), data));
    return adopt(data, first.size_ + second.size_);
  }

  friend bool operator==(List a, List b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }
  friend std::weak_ordering operator<=>(List a, List b) {
    return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  const T* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace support
