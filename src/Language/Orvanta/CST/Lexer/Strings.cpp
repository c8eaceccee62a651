/*
 * Reads character literals, string literals and triple-quoted raw strings into tokens. The two
 * public functions start with the cursor on the opening quote and leave it just past the closing
 * one. Each keeps the text between the quotes as written, and for all but raw strings also the
 * decoded value. Both kinds of escaped literal share `lexEscape`, but gaps are read in strings
 * alone.
 */
#include <charconv>

#include "Language/Orvanta/CST/Lexer/Characters.h"
#include "Language/Orvanta/CST/Lexer/Scanner.h"

namespace orvanta::cst {
namespace {

using enum ParserErrorType;

constexpr std::string_view kRawQuotes = R"(""")";
constexpr int kMostHexDigits = 6;
// A character literal above this is refused, whereas `lexStringValue` makes no such check.
constexpr char32_t kLastCodeUnit = 0xFFFF;

bool isPlainStringChar(char32_t c) { return c != '"' && c != '\\' && c != '\n' && c != '\r'; }
bool isGapChar(char32_t c) { return c == ' ' || c == '\n' || c == '\r'; }

// What follows `\x`. No digits at all stand for zero.
Scanned<char32_t> lexHexEscape(Cursor& cursor) {
  Cursor ahead = cursor;
  // The counter stops the run at six digits, so `\x0000411` is U+0041 followed by an ordinary `1`.
  std::string_view digits =
      ahead.takeWhile([room = kMostHexDigits](char32_t c) mutable { return room-- > 0 && isHexDigit(c); });
  uint32_t value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
  // Six hex digits reach at most 0xFFFFFF, so the conversion cannot overflow and the code point
  // limit is the one check needed.
  if (value > kLastCodePoint) return scanError(ErrCharEscape);
  cursor = ahead;
  return static_cast<char32_t>(value);
}

// What follows a backslash.
Scanned<char32_t> lexEscape(Cursor& cursor) {
  if (cursor.skip('t')) return U'\t';
  if (cursor.skip('r')) return U'\r';
  if (cursor.skip('n')) return U'\n';
  if (cursor.skip('x')) return lexHexEscape(cursor);
  if (char32_t c = cursor.peek(); c == '"' || c == '\'' || c == '\\') return cursor.take();
  return scanError(ErrCharEscape);
}

// Reads up to the closing quote.
Scanned<OVString> lexStringValue(Cursor& cursor) {
  std::string_view plain = cursor.takeWhile(isPlainStringChar);
  // Without a backslash the text needs no decoding by character. The closing quote is left for the
  // caller, which first takes the raw text.
  if (cursor.peek() == '"') return OVString::fromUtf8(plain);

  std::u32string characters = decodeUtf8(plain);
  while (cursor.peek() != '"') {
    if (cursor.atEnd()) return scanError(ErrEof);
    if (isPlainStringChar(cursor.peek())) {
      characters += cursor.take();
    } else if (!cursor.skip('\\')) {
      return scanError(ErrLineFeedInString);
    } else if (cursor.takeWhile(isGapChar).empty()) {
      characters += TRY(lexEscape(cursor));
    } else if (!cursor.skip('\\') && cursor.peek() != '"') {
      return unexpectedCharacter(cursor, ErrCharInGap);
    }
  }
  return OVString::fromString(characters);
}

// What follows the opening quotes. Of a longer run of closing quotes, the last three close the string.
Scanned<Token> lexRawString(Cursor& cursor) {
  Cursor start = cursor;
  cursor.takeUntil(kRawQuotes);
  if (cursor.atEnd()) return scanError(ErrEof);
  cursor.takeWhile([](char32_t c) { return c == '"'; });
  std::string_view content = cursor.since(start);
  // The run of quotes was taken whole, so `a"""""` loses three of its five and leaves `a""`.
  content.remove_suffix(kRawQuotes.size());
  return TokRawString{Symbol(content)};
}

}  // namespace

Scanned<Token> lexCharLiteral(Cursor& cursor) {
  cursor.take();
  Cursor start = cursor;
  if (cursor.atEnd()) return scanError(ErrEof);
  char32_t value = cursor.take();
  if (value == '\\') value = TRY(lexEscape(cursor));
  if (cursor.peek() != '\'') return unexpectedCharacter(cursor);
  if (value > kLastCodeUnit) return scanError(ErrAstralCodePointInChar);
  Symbol raw(cursor.since(start));
  cursor.take();
  return TokChar{raw, value};
}

Scanned<Token> lexStringLiteral(Cursor& cursor) {
  // Three quotes must be tried before one, or `"""` would read as an empty string and a stray
  // quote.
  if (cursor.skip(kRawQuotes)) return lexRawString(cursor);
  cursor.take();
  Cursor start = cursor;
  OVString value = TRY(lexStringValue(cursor));
  Symbol raw(cursor.since(start));
  cursor.take();
  return TokString{raw, value};
}

}  // namespace orvanta::cst
