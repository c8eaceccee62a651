#pragma once

#include <string>
#include <string_view>

namespace support {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr char32_t kLastCodePoint = 0x10FFFF;

constexpr bool isAscii(char32_t c) { return c < 0x80; }
constexpr bool isDigit(char32_t c) { return c >= '0' && c <= '9'; }

constexpr bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
constexpr bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool isSurrogate(char32_t c) { return isHighSurrogate(c) || isLowSurrogate(c); }

/// Unicode's general categories, by their usual abbreviations.
// clang-format off
enum class Category {
  Cn, Lu, Ll, Lt, Lm, Lo, Mn, Mc, Me, Nd, Nl, No, Pc, Pd, Ps, Pe, Pi, Pf, Po, Sm, Sc, Sk, So, Zs, Zl, Zp, Cc, Cf, Cs, Co
};
// clang-format on

/// The category by the edition of the library that the program is linked with.
Category categoryOf(char32_t c);
/// The category that Unicode 7.0 gives: every code point that it left unassigned is Cn, even one assigned since. The
/// characters of names and operators are told by it, so that a program means the same whatever the library.
Category categoryInUnicode7(char32_t c);
char32_t toLower(char32_t c);
/// A tab, a line or page break of ASCII, or a space of any width.
bool isWhitespace(char32_t c);

bool isValidUtf8(std::string_view text);
bool isAsciiText(std::string_view text);

/// Removes the first character of a text that is not empty and returns it. A malformed byte reads as U+FFFD.
char32_t takeCodePoint(std::string_view& text);

std::u32string decodeUtf8(std::string_view text);

/// Appends one character; a surrogate is written as U+FFFD.
void appendUtf8(std::string& text, char32_t c);

std::string encodeUtf8(std::u32string_view characters);

size_t countCodePoints(std::string_view text);

}  // namespace support
