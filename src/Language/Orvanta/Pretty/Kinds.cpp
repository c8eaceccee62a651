/*
 * Writes a kind as text by appending to one string that the whole recursion shares.
 */
#include "Language/Orvanta/Pretty/Kinds.h"

#include "Language/Orvanta/Constants.h"

namespace orvanta {
namespace {

void write(std::string& text, Kind kind);

void writeOperand(std::string& text, Kind kind) {
  if (kind.is<FunKind>()) text += '(';
  write(text, kind);
  if (kind.is<FunKind>()) text += ')';
}

void write(std::string& text, Kind kind) {
  kind.match([&](const KUnknown& unknown) { text += 'k' + std::to_string(unknown.number); },
             [&](const Row& row) { writeOperand(text += "# ", row.element); },
             [&](const FunKind& function) {
               // Arrows group to the right, so a function needs parentheses on the left but not on
               // the right: `(a -> b) -> c` keeps them, while `a -> (b -> c)` prints as `a -> b ->
               // c`.
               writeOperand(text, function.argument);
               write(text += " -> ", function.result);
             },
             [&](const NamedKind& named) {
               text += showQualified(named.name.module == constants::Prim ? unqualified(named.name.name) : named.name);
             });
}

}  // namespace

std::string prettyPrintKind(Kind kind) {
  std::string text;
  write(text, kind);
  return text;
}

}  // namespace orvanta
