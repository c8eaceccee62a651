/*
 * Converts string values between UTF-16 units, code points and UTF-8. Text is stored through
 * `fromString`, or as it stands if it is ASCII, and read back through `units`, so `appendUnit` and
 * `takeUnit` must stay exact inverses. Code points from U+10000 up are split into surrogates
 * first, so a pair given as two code points is stored just like the one character it encodes.
 */
#include "Language/Orvanta/OVString.h"

#include <algorithm>

#include <fmt/core.h>

#include "Support/Unicode.h"

namespace orvanta {
namespace {

constexpr char32_t kFirstAstral = 0x10000;

void appendUnit(std::string& bytes, char32_t unit) {
  if (!isSurrogate(unit)) return appendUtf8(bytes, unit);
  // UTF-8 has no form for a surrogate, so its bytes are put together by hand: 0xD800 becomes ED A0
  // 80.
  bytes += {'\xED', static_cast<char>(0x80 | (unit >> 6 & 0x3F)), static_cast<char>(0x80 | (unit & 0x3F))};
}

char16_t takeUnit(std::string_view& bytes) {
  // The lead byte ED covers D000 to DFFF, ordinary characters as well as surrogates, so all of
  // these are decoded by hand: A0 80 gives 0x800, which makes 0xD800.
  if (bytes.front() != '\xED') return static_cast<char16_t>(takeCodePoint(bytes));
  auto unit = static_cast<char16_t>(0xD000 | (bytes[1] & 0x3F) << 6 | (bytes[2] & 0x3F));
  bytes.remove_prefix(3);
  return unit;
}

bool printsAsItself(char32_t c) {
  using enum Category;
  constexpr Category kUnescaped[] = {Lu, Ll, Lt, Lo, Nd, Nl, No, Pc, Pd, Ps, Pi, Pf, Po, Sm, Sc, Sk, So};
  // The blank's category is not in the list, so other blanks such as U+00A0 are escaped, as are
  // combining marks.
  return c == ' ' || std::ranges::count(kUnescaped, categoryOf(c)) != 0;
}

std::string escapeItem(char32_t c) {
  switch (c) {
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '"': return "\\\"";
    case '\'': return "\\'";
    case '\\': return "\\\\";
    default: return printsAsItself(c) ? encodeUtf8({&c, 1}) : fmt::format("\\x{:06x}", static_cast<uint32_t>(c));
  }
}

}  // namespace

OVString OVString::fromUnits(std::u16string_view units) {
  return fromString(std::u32string(units.begin(), units.end()));
}

OVString OVString::fromString(std::u32string_view characters) {
  std::string bytes;
  for (char32_t c : characters) {
    if (c < kFirstAstral) {
      appendUnit(bytes, c);
    } else {
      // U+1F600 less 0x10000 is 0xF600, which gives 0xD83D here and 0xDE00 next.
      appendUnit(bytes, 0xD800 + ((c - kFirstAstral) >> 10));
      appendUnit(bytes, 0xDC00 + ((c - kFirstAstral) & 0x3FF));
    }
  }
  return OVString(bytes);
}

OVString OVString::fromUtf8(std::string_view text) {
  return isAsciiText(text) ? OVString(text) : fromString(decodeUtf8(text));
}

std::u16string OVString::units() const {
  std::u16string units;
  for (std::string_view bytes = units_.view(); !bytes.empty();) units += takeUnit(bytes);
  return units;
}

std::u32string OVString::decodeStringItems() const {
  std::u32string items;
  for (char32_t unit : units()) {
    // Once a pair is joined, the last item lies above the surrogates, so a second low one cannot
    // attach to it.
    if (isLowSurrogate(unit) && !items.empty() && isHighSurrogate(items.back())) {
      items.back() = kFirstAstral + ((items.back() - 0xD800) << 10) + (unit - 0xDC00);
    } else {
      items += unit;
    }
  }
  return items;
}

std::optional<std::string> OVString::decodeString() const {
  std::u32string items = decodeStringItems();
  if (std::ranges::any_of(items, isSurrogate)) return std::nullopt;
  return encodeUtf8(items);
}

std::string OVString::decodeStringWithReplacement() const { return encodeUtf8(decodeStringItems()); }

std::string prettyPrintString(OVString string) {
  std::string literal = "\"";
  for (char32_t c : string.decodeStringItems()) literal += escapeItem(c);
  return literal + '"';
}

}  // namespace orvanta
