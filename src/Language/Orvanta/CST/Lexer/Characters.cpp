/*
 * Decides whether a label is a lower-case name from end to end; an empty one is not.
 */
#include "Language/Orvanta/CST/Lexer/Characters.h"

#include "Language/Orvanta/CST/Lexer/Cursor.h"

namespace orvanta::cst {

bool isUnquotedKey(std::string_view label) {
  Cursor cursor(label);
  return beginsLowerName(cursor.peek()) && cursor.takeWhile(isNameChar) == label;
}

}  // namespace orvanta::cst
