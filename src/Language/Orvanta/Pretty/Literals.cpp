/*
 * Prints constants and labels in source form; the literal's type chooses the overload, and a label
 * that needs quotes goes through the printer of strings.
 */
#include "Language/Orvanta/Pretty/Literals.h"

#include "Language/Orvanta/CST/Lexer/Characters.h"
#include "Support/Quote.h"

namespace orvanta {

std::string prettyPrintConstant(const BooleanLiteral& literal) { return literal.value ? "true" : "false"; }

std::string prettyPrintConstant(const NumericLiteral& literal) {
  return literal.value.match([](const Integer& integer) { return integer.toString(); },
                             [](double number) { return showDouble(number); });
}

std::string prettyPrintConstant(const CharLiteral& literal) { return quoteCharacter(literal.value); }

std::string prettyPrintConstant(const StringLiteral& literal) { return prettyPrintString(literal.value); }

std::string prettyPrintLabel(Label label) {
  // A label that does not decode to text has no unquoted form, so it is quoted just like a key
  // that fails the test below.
  std::optional<std::string> key = label.runLabel.decodeString();
  return key && cst::isUnquotedKey(*key) ? *key : prettyPrintString(label.runLabel);
}

}  // namespace orvanta
