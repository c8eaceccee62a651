/*
 * Categories come from two sources: utf8proc, and a table packed at compile time whose answers do
 * not change with the library. Validation and decoding both read through `readCharacter`, but one
 * stops at malformed bytes while the other replaces them and goes on.
 */
#include "Support/Unicode.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include <utf8proc.h>

namespace support {
namespace {

// Categories are cast straight from utf8proc's numbers, so the two enumerations must agree.
static_assert(static_cast<int>(Category::Co) == UTF8PROC_CATEGORY_CO);

constexpr unsigned kCategoryBits = 5;
constexpr uint32_t kCategoryMask = (1U << kCategoryBits) - 1;
static_assert(static_cast<uint32_t>(Category::Co) <= kCategoryMask);

// Unicode 7.0's categories as ranges, each packed into one number: its first code point in the high bits and its
// category in the low ones, so that the numbers sort by code point.
constexpr auto kUnicode7Ranges = [] {
  using enum Category;
  struct Range {
    char32_t first;
    Category category;
  };
  constexpr Range kRanges[] = {
#include "Support/UnicodeCategories.inc"
  };
  std::array<uint32_t, std::size(kRanges)> packed{};
  for (size_t i = 0; i < packed.size(); ++i)
    packed[i] = kRanges[i].first << kCategoryBits | static_cast<uint32_t>(kRanges[i].category);
  return packed;
}();
// The search in `categoryInUnicode7` needs sorted numbers, and a first range at code point 0 so
// that `next[-1]` exists for every `c`.
static_assert(kUnicode7Ranges.front() >> kCategoryBits == 0 && std::ranges::is_sorted(kUnicode7Ranges));

// The length of the first character, or a negative number if it is malformed.
utf8proc_ssize_t readCharacter(std::string_view text, utf8proc_int32_t& c) {
  // `front` requires text that is not empty; callers check that first.
  if (auto byte = static_cast<unsigned char>(text.front()); isAscii(byte)) {
    c = byte;
    return 1;
  }
  return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &c);
}

}  // namespace

Category categoryOf(char32_t c) { return static_cast<Category>(utf8proc_category(static_cast<utf8proc_int32_t>(c))); }

Category categoryInUnicode7(char32_t c) {
  // A larger value could lose high bits in the shift below.
  if (c > kLastCodePoint) return Category::Cn;
  // Ones in the low bits put the key at or above any range that starts at `c`, so the range before
  // `next` is the one holding it. For code point 65 the key is 2111, while a range starting at 66
  // packs to at least 2112.
  const auto* next = std::ranges::upper_bound(kUnicode7Ranges, c << kCategoryBits | kCategoryMask);
  return static_cast<Category>(next[-1] & kCategoryMask);
}

char32_t toLower(char32_t c) { return static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c))); }

// Tab to carriage return are control characters, not `Zs`, so they need their own test.
bool isWhitespace(char32_t c) { return (c >= '\t' && c <= '\r') || categoryInUnicode7(c) == Category::Zs; }

bool isAsciiText(std::string_view text) {
  return std::ranges::all_of(text, [](unsigned char byte) { return isAscii(byte); });
}

bool isValidUtf8(std::string_view text) {
  while (!text.empty()) {
    utf8proc_int32_t c = 0;
    utf8proc_ssize_t length = readCharacter(text, c);
    if (length < 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

char32_t takeCodePoint(std::string_view& text) {
  utf8proc_int32_t c = 0;
  utf8proc_ssize_t length = readCharacter(text, c);
  // Skipping one byte on failure lets decoding resume at the next and guarantees progress: FF 41
  // gives a replacement character, then `A`.
  text.remove_prefix(length < 0 ? 1 : length);
  return length < 0 ? kReplacementCharacter : static_cast<char32_t>(c);
}

std::u32string decodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += takeCodePoint(text);
  return characters;
}

void appendUtf8(std::string& text, char32_t c) {
  std::array<utf8proc_uint8_t, 4> bytes{};
  // Surrogates have no valid UTF-8 encoding, so they are replaced.
  auto length =
      utf8proc_encode_char(static_cast<utf8proc_int32_t>(isSurrogate(c) ? kReplacementCharacter : c), bytes.data());
  text.append(reinterpret_cast<const char*>(bytes.data()), length);
}

std::string encodeUtf8(std::u32string_view characters) {
  std::string text;
  for (char32_t c : characters) appendUtf8(text, c);
  return text;
}

// Continuation bytes have the form 10xxxxxx and are left out: C3 A9 counts as one. The count
// matches the decoded length only for valid text.
size_t countCodePoints(std::string_view text) {
  return std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; });
}

}  // namespace support
