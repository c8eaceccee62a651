#pragma once

#include <string>

#include "Language/Orvanta/CST/Token.h"

namespace orvanta::cst {

enum class ParserErrorType {
  ErrWildcardInType,
  ErrHoleInType,
  ErrExprInBinder,
  ErrExprInDeclOrBinder,
  ErrExprInDecl,
  ErrBinderInDecl,
  ErrRecordUpdateInCtr,
  ErrRecordPunInUpdate,
  ErrRecordCtrInUpdate,
  ErrTypeInConstraint,
  ErrElseInDecl,
  ErrInstanceNameMismatch,
  ErrUnknownFundep,
  ErrImportInDecl,
  ErrGuardInLetBinder,
  ErrKeywordVar,
  ErrKeywordSymbol,
  ErrQuotedPun,
  ErrToken,
  ErrLineFeedInString,
  ErrAstralCodePointInChar,
  ErrCharEscape,
  ErrNumberOutOfRange,
  ErrLeadingZero,
  ErrExpectedFraction,
  ErrExpectedExponent,
  ErrExpectedHex,
  ErrReservedSymbol,
  ErrCharInGap,
  ErrModuleName,
  ErrQualifiedName,
  ErrEmptyDo,
  ErrLexeme,
  ErrEof,
  ErrCustomMessage,
};

/// A lexical or syntax error.
struct ParserError {
  SourceRange errRange;
  std::optional<Token> errToken;  ///< the first token of the range; a lexical error has none
  ParserErrorType errKind;
  Symbol errText;  ///< the character of `ErrCharInGap` and `ErrLexeme`, or the text of `ErrCustomMessage`
  DESCRIBE(ParserError, errRange, errToken, errKind, errText);
};

inline ParserError errorAt(TokenBounds bounds, ParserErrorType kind, Symbol text = Symbol()) {
  return {bounds.range(), bounds.firstToken->tokValue, kind, text};
}

inline ParserError unexpectedToken(TokenRef token) {
  return errorAt(singleTokenBounds(token), ParserErrorType::ErrToken);
}

/// The sentence that tells the user of the error.
std::string prettyPrintErrorMessage(const ParserError& error);

/// That sentence, and where the error begins.
std::string prettyPrintError(const ParserError& error);

}  // namespace orvanta::cst
