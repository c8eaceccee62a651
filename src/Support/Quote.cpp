/*
 * Characters are escaped one at a time into ASCII, and `quoteText` also remembers the previous
 * one, since an escape has no terminator and could absorb what follows. Doubles take a separate
 * path that reshapes the digits of `std::to_chars`, so that finite values carry a decimal point.
 */
#include "Support/Quote.h"

#include <array>
#include <charconv>
#include <cmath>

#include "Support/Unicode.h"

namespace support {
namespace {

constexpr char32_t kShiftOut = 14;
constexpr char32_t kDelete = 127;
constexpr std::array<std::string_view, 32> kControlNames = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "a",   "b",   "t",  "n",   "v",   "f",  "r",  "SO", "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM", "SUB", "ESC", "FS", "GS", "RS", "US"};

void appendEscaped(std::string& text, char32_t c, char32_t quote) {
  if (c < kControlNames.size() || c >= kDelete || c == quote || c == '\\') text += '\\';
  if (c < kControlNames.size())
    text += kControlNames[c];
  else if (c < kDelete)
    text += static_cast<char>(c);
  else
    text += c == kDelete ? "DEL" : std::to_string(c);
}

// A digit would extend a numeric escape, so 233 followed by `1` is written `\233\&1`. `\SO` before
// `H` would read as `\SOH`, which is character 1.
bool runsInto(char32_t escaped, char32_t next) {
  return (escaped > kDelete && isDigit(next)) || (escaped == kShiftOut && next == 'H');
}

}  // namespace

std::string quoteCharacter(char32_t c) {
  std::string text = "'";
  appendEscaped(text, c, '\'');
  return text + '\'';
}

std::string quoteText(std::u32string_view characters) {
  std::string text = "\"";
  char32_t previous = ' ';
  for (char32_t c : characters) {
    if (runsInto(previous, c)) text += "\\&";
    appendEscaped(text, c, '"');
    previous = c;
  }
  return text + '"';
}

std::string quoteText(std::string_view utf8) { return quoteText(decodeUtf8(utf8)); }

std::string showDouble(double value) {
  // NaN goes first because its sign bit may be set. `signbit` also catches negative zero, which
  // gives `-0.0`.
  if (std::isnan(value)) return "NaN";
  if (std::signbit(value)) return '-' + showDouble(-value);
  if (std::isinf(value)) return "Infinity";

  bool fixed = value == 0 || (value >= 0.1 && value < 1e7);
  std::array<char, 32> buffer{};
  auto format = fixed ? std::chars_format::fixed : std::chars_format::scientific;
  std::string text(buffer.data(), std::to_chars(buffer.begin(), buffer.end(), value, format).ptr);

  // Fixed text has no `e`, so `substr` then takes all of it.
  size_t exponent = text.find('e');
  std::string mantissa = text.substr(0, exponent);
  if (mantissa.find('.') == std::string::npos) mantissa += ".0";
  // `stoi` drops the plus sign and leading zeros: `1e+07` ends as `1.0e7`.
  return fixed ? mantissa : mantissa + 'e' + std::to_string(std::stoi(text.substr(exponent + 1)));
}

}  // namespace support
