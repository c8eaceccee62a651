/*
 * Puts a parser error into English for the user. prettyPrintErrorMessage selects the sentence by
 * the kind of error; all but four kinds have fixed text, and those four draw on the token or the
 * text stored in the error. prettyPrintError adds the place where the error starts.
 */
#include "Language/Orvanta/CST/Errors.h"

#include <fmt/core.h>

#include "Support/Unicode.h"

namespace orvanta::cst {
namespace {

// The test for an absent token must come first, because the ones after it dereference it. Layout
// tokens and the end of input get sentences of their own before the fallback, which prints the
// token as source text.
std::string tokenMessage(std::optional<Token> token) {
  if (!token) return "Unexpected input";
  if (token->isLayout()) return "Unexpected or mismatched indentation";
  if (token->is<TokEof>()) return "Unexpected end of input";
  if (token->is<TokLeftArrow>())
    return R"(Unexpected "<-" in expression, perhaps due to a missing 'do' or 'ado' keyword)";
  return fmt::format("Unexpected token '{}'", printToken(*token));
}

std::string lexemeMessage(std::string_view lexeme) {
  // takeCodePoint advances the view it is given, so it works on a copy and the whole lexeme is
  // still there for the last message.
  std::string_view rest = lexeme;
  // An empty lexeme is not decoded; zero stands in for its first character. A whitespace character
  // would be hard to see in a message, so its code is shown, padded to four digits: 0xA0 prints as
  // U+00A0.
  if (char32_t first = rest.empty() ? 0 : takeCodePoint(rest); isWhitespace(first))
    return fmt::format("Illegal whitespace character U+{:04X}", static_cast<uint32_t>(first));
  return fmt::format("Unexpected {}", lexeme);
}

}  // namespace

std::string prettyPrintErrorMessage(const ParserError& error) {
  using enum ParserErrorType;
  // There is no default case, so a compiler that checks switches over enums can point out a new
  // kind that has no message. The call after the switch is reached only by a value outside the
  // enum.
  switch (error.errKind) {
    case ErrWildcardInType: return "Unexpected wildcard in type; type wildcards are only allowed in value annotations";
    case ErrHoleInType: return "Unexpected hole in type; type holes are only allowed in value annotations";
    case ErrExprInBinder: return "Expected pattern, saw expression";
    case ErrExprInDeclOrBinder: return "Expected declaration or pattern, saw expression";
    case ErrExprInDecl: return "Expected declaration, saw expression";
    case ErrBinderInDecl: return "Expected declaration, saw pattern";
    // Pairs with ErrRecordCtrInUpdate: a record literal takes ':' and a record update takes '=',
    // and each message names the sign that the other form uses.
    case ErrRecordUpdateInCtr: return "Expected ':', saw '='";
    case ErrRecordPunInUpdate: return "Expected record update, saw pun";
    case ErrRecordCtrInUpdate: return "Expected '=', saw ':'";
    case ErrTypeInConstraint: return "Expected constraint, saw type";
    case ErrElseInDecl: return "Expected declaration, saw 'else'";
    case ErrInstanceNameMismatch: return "All instances in a chain must implement the same type class";
    case ErrUnknownFundep: return "Unknown type variable in functional dependency";
    case ErrImportInDecl: return "Expected declaration, saw 'import'";
    case ErrGuardInLetBinder: return "Unexpected guard in let pattern";
    case ErrKeywordVar: return "Expected variable, saw keyword";
    case ErrKeywordSymbol: return "Expected symbol, saw reserved symbol";
    case ErrQuotedPun: return "Unexpected quoted label in record pun, perhaps due to a missing ':'";
    // The one kind whose message depends on errToken. errorAt fills in the token for other kinds
    // too, but their messages do not show it.
    case ErrToken: return tokenMessage(error.errToken);
    case ErrLineFeedInString: return "Unexpected line feed in string literal";
    case ErrAstralCodePointInChar: return "Illegal astral code point in character literal";
    case ErrCharEscape: return "Illegal character escape code";
    case ErrNumberOutOfRange: return "Number literal is out of range";
    case ErrLeadingZero: return "Unexpected leading zeros";
    case ErrExpectedFraction: return "Expected fraction";
    case ErrExpectedExponent: return "Expected exponent";
    case ErrExpectedHex: return "Expected hex digit";
    case ErrReservedSymbol: return "Unexpected reserved symbol";
    // Here errText holds the offending character, not a message.
    case ErrCharInGap: return fmt::format("Unexpected character '{}' in gap", error.errText.view());
    case ErrModuleName: return "Invalid module name; underscores and primes are not allowed in module names";
    case ErrQualifiedName: return "Unexpected qualified name";
    case ErrEmptyDo: return "Expected do statement";
    case ErrLexeme: return lexemeMessage(error.errText.view());
    case ErrEof: return "Unexpected end of input";
    // The text is the whole message, such as the one that convertTuple gives for a tuple without
    // exactly two components.
    case ErrCustomMessage: return error.errText.str();
  }
  internalError("unknown kind of parser error");
}

std::string prettyPrintError(const ParserError& error) {
  // Only the start of the range is shown; its end does not appear.
  return fmt::format("{} at {}", prettyPrintErrorMessage(error), displaySourcePos(error.errRange.srcStart));
}

}  // namespace orvanta::cst
