/*
 * Splits Core Erlang text into tokens on demand: the parser asks for the symbol, keyword or
 * literal it expects, and the scanner compares that with the start of what is left. `rest_` is a
 * shrinking tail of `text_`, and blanks and comments are dropped after each token, so that it
 * begins with the next one. The first failure is stored with its position and empties `rest_`.
 * From then on the methods return filler values, which lets the parser run to its end.
 */
#include "Language/CoreErlang/Scanner.h"

#include <cmath>
#include <cstdlib>

#include <fmt/core.h>

#include "Support/Quote.h"
#include "Support/Unicode.h"

namespace core_erlang {
namespace {

constexpr size_t kTabWidth = 8;

// Stands for any larger arity. The VM allows 255, but a definition that nothing uses must not fail the build.
constexpr size_t kAbsurdArity = 1000;

bool isNameStart(char32_t c) { return c == '_' || categoryOf(c) == Category::Lu || categoryOf(c) == Category::Lt; }
bool isNameChar(char32_t c) { return isNameStart(c) || categoryOf(c) == Category::Ll || isDigit(c) || c == '@'; }

// Zero at the end of the text.
char32_t firstOf(std::string_view text) { return text.empty() ? 0 : takeCodePoint(text); }

void dropWhile(std::string_view& text, bool (*drop)(char32_t)) {
  while (!text.empty() && drop(firstOf(text))) takeCodePoint(text);
}

}  // namespace

Scanner::Scanner(std::string_view text) : text_(text), rest_(text) { skipBlanks(); }

bool Scanner::atName() const { return isNameStart(firstOf(rest_)); }

bool Scanner::atLiteral() const {
  return isDigit(firstOf(rest_)) || std::string_view("+-'[$\"").find(peek()) != std::string_view::npos;
}

bool Scanner::atKeyword(std::string_view word) {
  if (!rest_.starts_with(word)) return false;
  if (!isNameChar(firstOf(rest_.substr(word.size())))) return true;
  // The longest keyword that runs on into a longer word is remembered for the error message. In
  // `ofX` it is `of`, and `failExpecting` then reports the `X` as standing where the end of `of`
  // was expected.
  if (runOnKeyword_.data() != rest_.data() || runOnKeyword_.size() < word.size())
    runOnKeyword_ = rest_.substr(0, word.size());
  return false;
}

bool Scanner::accept(std::string_view symbol) {
  if (!rest_.starts_with(symbol)) return false;
  take(symbol.size());
  return true;
}

void Scanner::expect(std::string_view symbol) {
  if (!accept(symbol)) failExpecting(quoteText(symbol));
}

bool Scanner::acceptKeyword(std::string_view word) { return atKeyword(word) && accept(word); }

void Scanner::expectKeyword(std::string_view word) {
  if (!acceptKeyword(word)) failExpecting(quoteText(word));
}

Symbol Scanner::name() {
  if (!atName()) failExpecting("a variable");
  std::string_view after = rest_;
  dropWhile(after, isNameChar);
  return Symbol(take(rest_.size() - after.size()));
}

Atom Scanner::atom() {
  if (peek() == '\'') return {quoted('\'')};
  failExpecting("an atom");
  return {};
}

size_t Scanner::arity() {
  if (peek() != '/') {
    failExpecting("\"/\"");
    return 0;
  }
  // Blanks are not skipped here, so the digits must follow the slash directly.
  rest_.remove_prefix(1);
  if (endOfDigits(0) == 0) failExpecting("an arity");
  size_t arity = 0;
  // Capping after each digit keeps the number from overflowing, however many digits there are: at
  // 1000, another 9 gives 10009, which is cut to 1000 again.
  for (char digit : take(endOfDigits(0))) arity = std::min(arity * 10 + static_cast<size_t>(digit - '0'), kAbsurdArity);
  return arity;
}

Literal Scanner::literal() {
  switch (peek()) {
    case '\'': return LAtom{atom()};
    case '"': return LString{quoted('"')};
    case '$': return character();
    case '[':
      // Only the empty list is a literal here; the parser reads lists with elements itself.
      expect("[");
      expect("]");
      return LNil{};
    default: return number();
  }
}

void Scanner::failExpecting(std::string_view expected) {
  // A remembered keyword counts only if it stands at the very place that the scanner has reached.
  if (runOnKeyword_.empty() || runOnKeyword_.data() != rest_.data()) return failUnexpected(expected);
  std::string end = "end of " + quoteText(runOnKeyword_);
  rest_.remove_prefix(runOnKeyword_.size());
  failUnexpected(end);
}

void Scanner::failUnexpected(std::string_view expected) {
  std::string found = atEnd() ? "end of input" : quoteText(std::u32string(1, firstOf(rest_)));
  fail(expected.empty() ? "unexpected " + found : fmt::format("unexpected {}, expecting {}", found, expected));
}

void Scanner::fail(std::string message) {
  // Later failures only follow from the first, so they are ignored.
  if (failure_) return;
  failure_ = ParseError{1, 1, std::move(message)};
  // The position is found by reading the consumed text again, so `rest_` must still begin where
  // the error is. A tab in column 3 adds 8 - 2 = 6 and leads to column 9.
  for (std::string_view read = text_.substr(0, text_.size() - rest_.size()); !read.empty();) {
    char32_t c = takeCodePoint(read);
    failure_->column += c == '\t' ? kTabWidth - (failure_->column - 1) % kTabWidth : 1;
    if (c == '\n') {
      ++failure_->line;
      failure_->column = 1;
    }
  }
  rest_ = {};
}

void Scanner::skipBlanks() {
  // A comment on the last line may lack a line break. `find` then gives `npos`, and all that is
  // left is dropped.
  for (dropWhile(rest_, isWhitespace); peek() == '%'; dropWhile(rest_, isWhitespace))
    rest_.remove_prefix(std::min(rest_.find('\n'), rest_.size()));
}

std::string_view Scanner::take(size_t size) {
  std::string_view token = rest_.substr(0, size);
  rest_.remove_prefix(token.size());
  skipBlanks();
  return token;
}

size_t Scanner::endOfDigits(size_t start) const {
  return std::min(rest_.find_first_not_of("0123456789", start), rest_.size());
}

Symbol Scanner::quoted(char quote) {
  rest_.remove_prefix(1);
  // A backslash or a line break ends the contents as well, and is then reported for want of a
  // closing quote.
  std::string_view contents = rest_.substr(0, rest_.find_first_of(std::string{quote, '\\', '\n', '\r'}));
  rest_.remove_prefix(contents.size());
  if (!accept({&quote, 1})) failExpecting("a closing quote");
  return Symbol(contents);
}

Literal Scanner::character() {
  // Blanks are not skipped here, since the very next character is the value. Otherwise `$ a` would
  // be read as `$a`.
  rest_.remove_prefix(1);
  if (atEnd() || std::string_view("\n\r\\ ").find(peek()) != std::string_view::npos) {
    failUnexpected({});
    return LNil{};
  }
  LChar literal{takeCodePoint(rest_)};
  skipBlanks();
  return literal;
}

Literal Scanner::number() {
  size_t sign = peek() == '+' || peek() == '-' ? 1 : 0;
  size_t integerEnd = endOfDigits(sign);
  if (integerEnd == sign) {
    // Passing the sign first puts the error on the character that should have been a digit.
    rest_.remove_prefix(sign);
    failExpecting("a digit");
    return LNil{};
  }

  // A fraction or an exponent counts only if it has digits.
  size_t end = integerEnd;
  // Moves `end` over the mark and its digits, or leaves it alone if no digit follows: `1.5` is
  // taken whole, while `1.x` gives 1 and leaves `.x`.
  auto extendOver = [&](std::string_view mark) {
    size_t start = end + mark.size();
    if (!rest_.substr(end).starts_with(mark) || endOfDigits(start) == start) return false;
    end = endOfDigits(start);
    return true;
  };
  // With a sign only an integer is read. At most one of the exponent marks fits: in `1e+5` the
  // plain `e` fails at the plus, and `e+` succeeds.
  if (sign == 0) {
    extendOver(".");
    for (std::string_view mark : {"e", "e+", "e-", "E", "E+", "E-"}) {
      if (extendOver(mark)) break;
    }
  }
  if (end == integerEnd) {
    std::string_view digits = take(end);
    return LInt{Integer::parse(digits.substr(digits.front() == '+' ? 1 : 0))};
  }

  // `strtod` needs a terminated string, which a view into the text is not, hence the copy.
  double value = std::strtod(std::string(rest_.substr(0, end)).c_str(), nullptr);
  // This comes before `take`, so that the error is placed at the start of the number.
  if (std::isinf(value)) fail("this number is too large for a float");
  take(end);
  return LFloat{value};
}

}  // namespace core_erlang
