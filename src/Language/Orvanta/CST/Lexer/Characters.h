#pragma once

// The classes of characters that tokens are made of.

#include <string_view>

#include "Support/Unicode.h"

namespace orvanta::cst {

using namespace support;

constexpr bool isHexDigit(char32_t c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
constexpr bool isAsciiAlphanumeric(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c);
}

/// Whether the character's general category in Unicode 7.0 is `first`, `last` or one that is listed between them.
inline bool hasCategory(char32_t c, Category first, Category last) {
  Category category = categoryInUnicode7(c);
  return category >= first && category <= last;
}

inline bool beginsUpperName(char32_t c) {
  using enum Category;
  return isAscii(c) ? c >= 'A' && c <= 'Z' : hasCategory(c, Lu, Lu) || hasCategory(c, Lt, Lt);
}

inline bool beginsLowerName(char32_t c) {
  return isAscii(c) ? (c >= 'a' && c <= 'z') || c == '_' : categoryInUnicode7(c) == Category::Ll;
}

/// A letter, a mark, a number, `'` or `_`.
inline bool isNameChar(char32_t c) {
  using enum Category;
  return isAscii(c) ? isAsciiAlphanumeric(c) || c == '\'' || c == '_' : hasCategory(c, Lu, No);
}

inline bool isOperatorChar(char32_t c) {
  using enum Category;
  constexpr std::string_view kAsciiOperatorChars = ":!#$%&*+./<=>?@\\^|-~";
  return isAscii(c) ? kAsciiOperatorChars.find(static_cast<char>(c)) != std::string_view::npos : hasCategory(c, Sm, So);
}

/// Whether a record label can be written without quotes. A keyword can.
bool isUnquotedKey(std::string_view label);

}  // namespace orvanta::cst
