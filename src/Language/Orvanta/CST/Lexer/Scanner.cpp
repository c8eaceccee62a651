/*
 * Turns the text at the cursor into one token, choosing the scanner by the first character. Names
 * and operator runs are taken as long as they go, and only then compared with reserved words or
 * symbols. Where a form needs lookahead, a copied cursor runs ahead and is assigned back once the
 * form is certain. On an error the place of the cursor matters, since the caller derives the
 * reported position from it.
 */
#include "Language/Orvanta/CST/Lexer/Scanner.h"

#include "Language/Orvanta/CST/Lexer/Characters.h"

namespace orvanta::cst {
namespace {

using enum ParserErrorType;
using Qualifier = std::optional<ModuleName>;

// The token of a whole run of operator characters that is punctuation.
std::optional<Token> reservedSymbol(std::string_view run) {
  using enum SourceStyle;
  if (run == "=") return TokEquals{};
  if (run == "|") return TokPipe{};
  if (run == ".") return TokDot{};
  if (run == "\\") return TokBackslash{};
  if (run == "->") return TokRightArrow{ASCII};
  if (run == "::") return TokDoubleColon{ASCII};
  if (run == "<-") return TokLeftArrow{ASCII};
  if (run == "=>") return TokRightFatArrow{ASCII};
  if (run == "→") return TokRightArrow{Unicode};
  if (run == "∷") return TokDoubleColon{Unicode};
  if (run == "←") return TokLeftArrow{Unicode};
  if (run == "⇒") return TokRightFatArrow{Unicode};
  if (run == "∀") return TokForall{Unicode};
  return std::nullopt;
}

Token lexOperator(Cursor& cursor) {
  // A `--` inside a run is part of it: `|--` is one operator, because comments are looked for only
  // between tokens.
  std::string_view run = cursor.takeWhile(isOperatorChar);
  if (std::optional<Token> reserved = reservedSymbol(run)) return *reserved;
  return TokOperator{std::nullopt, Symbol(run)};
}

Token lexHoleOrOperator(Cursor& cursor) {
  Cursor name = cursor;
  name.take();
  if (!isNameChar(name.peek())) return lexOperator(cursor);
  cursor = name;
  return TokHole{Symbol(cursor.takeWhile(isNameChar))};
}

Scanned<Token> lexLeftParenOrSymbolName(Cursor& cursor) {
  cursor.take();
  Cursor ahead = cursor;
  std::string_view run = ahead.takeWhile(isOperatorChar);
  // `(+)` without spaces is one name. For `(+ 1)` or `()` only the bracket is taken, and `ahead`
  // is dropped.
  if (run.empty() || !ahead.skip(')')) return TokLeftParen{};
  std::optional<Token> reserved = reservedSymbol(run);
  // Of the reserved runs only the right arrow may stand in brackets. The cursor is still just
  // after the bracket, so the error points at the symbol.
  if (reserved && !reserved->is<TokRightArrow>()) return scanError(ErrReservedSymbol);
  cursor = ahead;
  if (reserved) return TokSymbolArr{reserved->get<TokRightArrow>().style};
  return TokSymbolName{std::nullopt, Symbol(run)};
}

// What follows `M.(`.
Scanned<Token> lexQualifiedSymbolName(Cursor& cursor, ModuleName qualifier) {
  Cursor start = cursor;
  std::string_view run = cursor.takeWhile(isOperatorChar);
  if (run.empty() || !cursor.skip(')')) return unexpectedCharacter(cursor);
  // After a qualifier even the arrow is refused: `M.(->)` is an error.
  if (!reservedSymbol(run)) return TokSymbolName{qualifier, Symbol(run)};
  cursor = start;
  return scanError(ErrReservedSymbol);
}

Scanned<Token> lexLowerName(Cursor& cursor, Qualifier qualifier) {
  std::string_view text = cursor.takeWhile(isNameChar);
  if (text == "_") {
    if (qualifier) return scanError(ErrLexeme, "_"_sym);
    return TokUnderscore{};
  }
  if (text == "forall" && !qualifier) return TokForall{SourceStyle::ASCII};
  Symbol name(text);
  // A keyword stays a lower name here, and the layout decides later whether it is a label.
  return TokLowerName{qualifier, name, keywordNamed(name)};
}

// A dot directly after an upper-case name always makes that name a qualifier.
Scanned<Token> lexUpperOrQualifiedName(Cursor& cursor) {
  Cursor start = cursor;
  std::string_view prefix;
  auto qualifier = [&] { return ModuleName(Symbol(prefix)); };
  // For `A.B.c` the prefix grows from `A` to `A.B`, without the last dot, and `c` ends the loop.
  // The caller has seen an upper-case start, so the prefix is not empty afterwards.
  while (beginsUpperName(cursor.peek())) {
    std::string_view name = cursor.takeWhile(isNameChar);
    if (cursor.peek() != '.') return TokUpperName{prefix.empty() ? Qualifier() : qualifier(), Symbol(name)};
    prefix = cursor.since(start);
    cursor.take();
  }
  if (cursor.skip('(')) return lexQualifiedSymbolName(cursor, qualifier());
  if (beginsLowerName(cursor.peek())) return lexLowerName(cursor, qualifier());
  // Reserved runs are not looked up here, so `A..B` reads as the operator `.` qualified by `A`,
  // and then `B`.
  if (isOperatorChar(cursor.peek())) return TokOperator{qualifier(), Symbol(cursor.takeWhile(isOperatorChar))};
  return unexpectedCharacter(cursor);
}

}  // namespace

tl::unexpected<ScanError> unexpectedCharacter(Cursor cursor, ParserErrorType kind) {
  // `peek` gives NUL at the end, so the end must be told apart first.
  if (cursor.atEnd()) return scanError(ErrEof);
  std::string character;
  appendUtf8(character, cursor.peek());
  return scanError(kind, Symbol(character));
}

Scanned<Token> lexToken(Cursor& cursor) {
  auto single = [&](Token token) {
    cursor.take();
    return token;
  };
  char32_t first = cursor.peek();
  switch (first) {
    case '(': return lexLeftParenOrSymbolName(cursor);
    case ')': return single(TokRightParen{});
    case '{': return single(TokLeftBrace{});
    case '}': return single(TokRightBrace{});
    case '[': return single(TokLeftSquare{});
    case ']': return single(TokRightSquare{});
    case '`': return single(TokTick{});
    case ',': return single(TokComma{});
    case '?': return lexHoleOrOperator(cursor);
    case '\'': return lexCharLiteral(cursor);
    case '"': return lexStringLiteral(cursor);
    default: break;
  }
  if (beginsLowerName(first)) return lexLowerName(cursor, std::nullopt);
  if (beginsUpperName(first)) return lexUpperOrQualifiedName(cursor);
  if (isDigit(first)) return lexNumber(cursor);
  if (isOperatorChar(first)) return lexOperator(cursor);
  return unexpectedCharacter(cursor);
}

}  // namespace orvanta::cst
