#pragma once

// Reading one token. Each scanner starts at the first character of its token. It leaves the cursor after the token, or
// else at the character for which its error is to be reported.

#include "Language/Orvanta/CST/Errors.h"
#include "Language/Orvanta/CST/Lexer/Cursor.h"
#include "Support/Result.h"

namespace orvanta::cst {

/// A lexical error that has yet to be given its position.
struct ScanError {
  ParserErrorType kind;
  Symbol text;
};

template <class T>
using Scanned = tl::expected<T, ScanError>;

inline tl::unexpected<ScanError> scanError(ParserErrorType kind, Symbol text = Symbol()) {
  return tl::unexpected(ScanError{kind, text});
}

/// The error for the character at the cursor, or for the end of the text.
tl::unexpected<ScanError> unexpectedCharacter(Cursor cursor, ParserErrorType kind = ParserErrorType::ErrLexeme);

Scanned<Token> lexToken(Cursor& cursor);

Scanned<Token> lexNumber(Cursor& cursor);
Scanned<Token> lexCharLiteral(Cursor& cursor);
/// An ordinary or a raw string.
Scanned<Token> lexStringLiteral(Cursor& cursor);

}  // namespace orvanta::cst
