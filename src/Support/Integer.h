#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace support {

/// An integer of any size: a machine word where that is enough, else GMP limbs in the arena.
class Integer {
 public:
  constexpr Integer() = default;
  constexpr explicit Integer(int64_t value) : word_(value) {}

  /// The value of a run of digits, which the caller has checked; a minus sign may come first.
  static Integer parse(std::string_view digits, int base = 10);

  /// The same value with its limbs in the current arena.
  Integer copy() const;

  Integer operator-() const;
  std::optional<int64_t> toInt64() const { return limbs_ == nullptr ? std::optional(word_) : std::nullopt; }
  std::string toString() const;

  std::strong_ordering operator<=>(const Integer& other) const;
  bool operator==(const Integer& other) const { return (*this <=> other) == 0; }

 private:
  class Big;

  const uint64_t* limbs_ = nullptr;  // null exactly when the value fits a word
  int64_t word_ = 0;                 // the value, or the number of limbs with the value's sign
};

}  // namespace support
