#include <cmath>
#include <cstdlib>

#include "Language/Orvanta/CST/Lexer/Characters.h"
#include "Language/Orvanta/CST/Lexer/Scanner.h"

namespace orvanta::cst {
namespace {

using enum ParserErrorType;

constexpr int64_t kLargestExponent = 324;
// Where a written exponent stops growing: further out of range than the digits of any file could bring it back from.
constexpr int64_t kSaturatedExponent = int64_t{1} << 48;

bool isDigitOrSeparator(char32_t c) { return isDigit(c) || c == '_'; }

std::string takeDigits(Cursor& cursor) {
  std::string digits(cursor.takeWhile(isDigitOrSeparator));
  std::erase(digits, '_');
  return digits;
}

// The digits of an integer part or of an exponent, where a zero must stand alone.
Scanned<std::string> takeNatural(Cursor& cursor) {
  if (!cursor.skip('0')) return takeDigits(cursor);
  if (isDigitOrSeparator(cursor.peek())) return scanError(ErrLeadingZero);
  return "0";
}

// A dot that no digits follow belongs to the next token.
std::optional<std::string> takeFraction(Cursor& cursor) {
  Cursor ahead = cursor;
  if (!ahead.skip('.') || !isDigitOrSeparator(ahead.peek())) return std::nullopt;
  cursor = ahead;
  return takeDigits(cursor);
}

Scanned<std::optional<int64_t>> takeExponent(Cursor& cursor) {
  if (!cursor.skip('e')) return std::nullopt;
  bool negative = !cursor.skip('+') && cursor.skip('-');
  if (!isDigit(cursor.peek())) return scanError(ErrExpectedExponent);
  std::string digits = TRY(takeNatural(cursor));
  int64_t exponent = 0;
  for (char digit : digits) exponent = std::min(exponent * 10 + (digit - '0'), kSaturatedExponent);
  return negative ? -exponent : exponent;
}

// The double nearest to `coefficient` times ten to the `exponent`, unless that is out of range.
std::optional<double> doubleFromDecimal(const std::string& coefficient, int64_t exponent) {
  size_t leadingZeros = coefficient.find_first_not_of('0');
  if (leadingZeros == std::string::npos) return 0.0;
  int64_t magnitude = exponent + static_cast<int64_t>(coefficient.size() - leadingZeros) - 1;
  if (std::abs(magnitude) > kLargestExponent) return std::nullopt;
  // Unlike from_chars, strtod gives the subnormal or the zero that a tiny value rounds to.
  double value = std::strtod((coefficient + 'e' + std::to_string(exponent)).c_str(), nullptr);
  return std::isinf(value) ? std::nullopt : std::optional(value);
}

}  // namespace

Scanned<Token> lexNumber(Cursor& cursor) {
  Cursor start = cursor;
  if (cursor.skip("0x")) {
    std::string_view digits = cursor.takeWhile(isHexDigit);
    if (digits.empty()) return scanError(ErrExpectedHex);
    return TokInt{Symbol(cursor.since(start)), Integer::parse(digits, 16)};
  }

  std::string whole = TRY(takeNatural(cursor));
  std::optional<std::string> fraction = takeFraction(cursor);
  std::optional<int64_t> exponent = TRY(takeExponent(cursor));
  Symbol raw(cursor.since(start));
  if (!fraction && !exponent) return TokInt{raw, Integer::parse(whole)};

  std::string decimals = fraction.value_or("");
  if (auto value = doubleFromDecimal(whole + decimals, exponent.value_or(0) - std::ssize(decimals)))
    return TokNumber{raw, *value};
  cursor = start;
  return scanError(ErrNumberOutOfRange);
}

}  // namespace orvanta::cst
