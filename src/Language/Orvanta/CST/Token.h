#pragma once

#include <optional>
#include <string>

#include "Language/Orvanta/OVString.h"
#include "Language/Orvanta/SourcePos.h"
#include "Support/Integer.h"

namespace orvanta::cst {

/// Which of its two written forms a token has.
enum class SourceStyle : uint8_t { ASCII, Unicode };

/// The lower-case names that the layout rules or the grammar know. The grammar declares its terminals in this order.
// clang-format off
enum class Keyword : uint8_t {
  Ado, As, Case, Class, Data, Derive, Do, Else, False, Foreign, Hiding, If, Import, In, Infix, Infixl, Infixr, Instance,
  Kind, Let, Module, Newtype, Of, Then, True, Type, Where, None
};
// clang-format on

struct TokLeftParen {};
struct TokRightParen {};
struct TokLeftBrace {};
struct TokRightBrace {};
struct TokLeftSquare {};
struct TokRightSquare {};
struct TokLeftArrow {
  SourceStyle style;
  DESCRIBE(TokLeftArrow, style);
};
struct TokRightArrow {
  SourceStyle style;
  DESCRIBE(TokRightArrow, style);
};
struct TokRightFatArrow {
  SourceStyle style;
  DESCRIBE(TokRightFatArrow, style);
};
struct TokDoubleColon {
  SourceStyle style;
  DESCRIBE(TokDoubleColon, style);
};
struct TokForall {
  SourceStyle style;
  DESCRIBE(TokForall, style);
};
struct TokEquals {};
struct TokPipe {};
struct TokTick {};
struct TokDot {};
struct TokComma {};
struct TokUnderscore {};
struct TokBackslash {};
struct TokLowerName {
  std::optional<ModuleName> qualifier;
  Symbol name;
  Keyword spelling;  ///< the keyword that `name` spells, whether or not it is one here
  DESCRIBE(TokLowerName, qualifier, name, spelling);

  /// Only `do` and `ado` remain keywords behind a qualifier.
  Keyword keyword() const {
    return !qualifier || spelling == Keyword::Do || spelling == Keyword::Ado ? spelling : Keyword::None;
  }
};
struct TokUpperName {
  std::optional<ModuleName> qualifier;
  Symbol name;
  DESCRIBE(TokUpperName, qualifier, name);
};
struct TokOperator {
  std::optional<ModuleName> qualifier;
  Symbol name;
  DESCRIBE(TokOperator, qualifier, name);
};
/// An operator in parentheses, which are no part of its name.
struct TokSymbolName {
  std::optional<ModuleName> qualifier;
  Symbol name;
  DESCRIBE(TokSymbolName, qualifier, name);
};
/// `(->)`
struct TokSymbolArr {
  SourceStyle style;
  DESCRIBE(TokSymbolArr, style);
};
/// `?name`
struct TokHole {
  Symbol name;
  DESCRIBE(TokHole, name);
};
// A literal keeps its text as it was written, without its quotes, for the messages that show it.
struct TokChar {
  Symbol raw;
  char32_t value;
  DESCRIBE(TokChar, raw, value);
};
struct TokString {
  Symbol raw;
  OVString value;
  DESCRIBE(TokString, raw, value);
};
struct TokRawString {
  Symbol raw;
  DESCRIBE(TokRawString, raw);
};
struct TokInt {
  Symbol raw;
  Integer value;
  DESCRIBE(TokInt, raw, value);
};
struct TokNumber {
  Symbol raw;
  double value;
  DESCRIBE(TokNumber, raw, value);
};
// The braces and semicolons that indentation stands for.
struct TokLayoutStart {};
struct TokLayoutSep {};
struct TokLayoutEnd {};
struct TokEof {};

struct Token
    : Node<TokLeftParen, TokRightParen, TokLeftBrace, TokRightBrace, TokLeftSquare, TokRightSquare, TokLeftArrow,
           TokRightArrow, TokRightFatArrow, TokDoubleColon, TokForall, TokEquals, TokPipe, TokTick, TokDot, TokComma,
           TokUnderscore, TokBackslash, TokLowerName, TokUpperName, TokOperator, TokSymbolName, TokSymbolArr, TokHole,
           TokChar, TokString, TokRawString, TokInt, TokNumber, TokLayoutStart, TokLayoutSep, TokLayoutEnd, TokEof> {
  using Node::Node;

  bool isLayout() const { return is<TokLayoutStart, TokLayoutSep, TokLayoutEnd>(); }
};

/// From a first character to just after a last one.
struct SourceRange {
  SourcePos srcStart;
  SourcePos srcEnd;
  DESCRIBE(SourceRange, srcStart, srcEnd);

  auto operator<=>(const SourceRange&) const = default;
};

struct SourceToken {
  SourceRange tokRange;              ///< empty for a layout token
  List<Comment> tokLeadingComments;  ///< without those that begin on the line of the token before
  Token tokValue;
  DESCRIBE(SourceToken, tokRange, tokLeadingComments, tokValue);
};

/// A token in the arena.
using TokenRef = const SourceToken*;

/// The first and the last token of a piece of syntax.
struct TokenBounds {
  TokenRef firstToken = nullptr;
  TokenRef lastToken = nullptr;
  DESCRIBE(TokenBounds, firstToken, lastToken);

  SourceRange range() const { return {firstToken->tokRange.srcStart, lastToken->tokRange.srcEnd}; }
};

inline TokenBounds singleTokenBounds(TokenRef token) { return {token, token}; }

/// The keyword that a name spells, or `None`.
Keyword keywordNamed(Symbol name);

/// The token as it is written; a layout token as the brace or semicolon that it stands for.
std::string printToken(Token token);

}  // namespace orvanta::cst
