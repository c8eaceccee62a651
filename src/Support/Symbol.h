#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace support {

/// Interned text, valid for the whole run and on every thread. Symbols are equal by address but ordered by their
/// bytes, which for UTF-8 is by code point.
class Symbol {
 public:
  constexpr Symbol() = default;
  explicit Symbol(std::string_view text);

  std::string_view view() const { return entry_ == nullptr ? std::string_view() : entry_->text(); }
  std::string str() const { return std::string(view()); }
  bool empty() const { return entry_ == nullptr; }

  bool operator==(const Symbol&) const = default;
  std::strong_ordering operator<=>(const Symbol& other) const {
    return entry_ == other.entry_ ? std::strong_ordering::equal : view() <=> other.view();
  }
  template <class Hash>
  friend Hash AbslHashValue(Hash hash, Symbol symbol) {
    return Hash::combine(std::move(hash), symbol.entry_);
  }

 private:
  class Table;

  // The text follows its entry in memory.
  struct Entry {
    size_t size;
    std::string_view text() const { return {reinterpret_cast<const char*>(this + 1), size}; }
  };

  const Entry* entry_ = nullptr;
};

namespace detail {

template <size_t Size>
struct StringLiteral {
  consteval StringLiteral(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }
  char text[Size];
};

}  // namespace detail

/// A constant symbol, interned at its first use: `"bind"_sym`.
template <detail::StringLiteral Literal>
Symbol operator""_sym() {
  static const Symbol symbol(std::string_view(Literal.text, sizeof(Literal.text) - 1));
  return symbol;
}

}  // namespace support
