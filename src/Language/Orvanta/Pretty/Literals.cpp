#include "Language/Orvanta/Pretty/Literals.h"

#include <algorithm>

#include "Support/Quote.h"
#include "Support/Unicode.h"

namespace orvanta {
namespace {

bool startsKey(char32_t c) { return c == '_' || categoryOf(c) == Category::Ll; }

bool continuesKey(char32_t c) {
  Category category = categoryOf(c);
  bool isLetterMarkOrNumber = category >= Category::Lu && category <= Category::No;
  return isLetterMarkOrNumber || c == '_' || c == '\'';
}

bool isUnquotedKey(std::u32string_view key) {
  return !key.empty() && startsKey(key.front()) && std::ranges::all_of(key, continuesKey);
}

}  // namespace

std::string prettyPrintConstant(const BooleanLiteral& literal) { return literal.value ? "true" : "false"; }

std::string prettyPrintConstant(const NumericLiteral& literal) {
  return literal.value.match([](const Integer& integer) { return integer.toString(); },
                             [](double number) { return showDouble(number); });
}

std::string prettyPrintConstant(const CharLiteral& literal) { return quoteCharacter(literal.value); }

std::string prettyPrintConstant(const StringLiteral& literal) { return prettyPrintString(literal.value); }

std::string prettyPrintLabel(Label label) {
  std::u32string key = label.runLabel.decodeStringItems();
  return isUnquotedKey(key) ? encodeUtf8(key) : prettyPrintString(label.runLabel);
}

}  // namespace orvanta
