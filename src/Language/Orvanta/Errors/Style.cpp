/*
 * Draws names, types and expressions as fragments of a page, in colour if the options ask for it.
 * The overloads first turn their argument into text or into a box, types and expressions at the
 * depth of the style, and then end in one basic code or codeBox. Colour is thus applied in one
 * place for text and in one for boxes.
 */
#include "Language/Orvanta/Errors/Style.h"

#include "Language/Orvanta/Pretty/Kinds.h"
#include "Language/Orvanta/Pretty/Literals.h"
#include "Language/Orvanta/Pretty/References.h"
#include "Language/Orvanta/Pretty/Types.h"
#include "Language/Orvanta/Pretty/Values.h"

namespace orvanta {
namespace {

constexpr std::string_view kReset = "\x1b[0m";

std::string escapeFor(CodeColor code) {
  // Dull yellow is 30 + 3 = 33 and vivid yellow 90 + 3 = 93, so Color has to stay in the
  // terminal's order.
  return fmt::format("\x1b[{}m", (code.intensity == ColorIntensity::Dull ? 30 : 90) + static_cast<int>(code.color));
}

Box repeatDown(int64_t rows, Box row) { return vcat(std::vector<Box>(static_cast<size_t>(rows), row)); }

}  // namespace

Box indent(Box box) { return vcat({"", moveRight(2, box), ""}); }

Box table(List<List<Box>> rows) {
  std::vector<std::vector<Box>> columns;
  for (List<Box> row : rows) {
    // Grows to the longest row so far; a shorter row adds nothing to the columns it lacks.
    columns.resize(std::max(columns.size(), row.size()));
    for (size_t i = 0; i < row.size(); ++i) columns[i].push_back(row[i]);
  }
  std::vector<Box> stacked;
  for (const std::vector<Box>& column : columns) stacked.push_back(vcat(column));
  return hsep(stacked);
}

std::string_view nameCategoryWord(const Name& name) {
  return name.match<std::string_view>([](const IdentName&) { return "value"; },             //
                                      [](const ValOpName&) { return "operator"; },          //
                                      [](const TyName&) { return "type"; },                 //
                                      [](const TyOpName&) { return "type operator"; },      //
                                      [](const DctorName&) { return "data constructor"; },  //
                                      [](const TyClassName&) { return "type class"; },      //
                                      [](const ModName&) { return "module"; },              //
                                      [](const KiName&) { return "kind"; });
}

std::string Style::code(std::string_view text) const {
  return options_.codeColor ? fmt::format("{}{}{}", escapeFor(*options_.codeColor), text, kReset) : std::string(text);
}

std::string Style::code(Label label) const { return code(prettyPrintLabel(label)); }
std::string Style::code(Kind kind) const { return code(prettyPrintKind(kind)); }
std::string Style::code(const Name& name) const { return code(runName(name)); }

Box Style::codeBox(Box box) const {
  if (!options_.codeColor) return box;
  // Every row opens and closes the colour itself, so the box can stand beside others without its
  // colour spilling over. Padding and blank margins lie before the reset, so the later trimming of
  // trailing white space leaves them in place.
  return hcat({repeatDown(box.rows(), escapeFor(*options_.codeColor)), box, repeatDown(box.rows(), kReset)});
}

Box Style::codeBox(Type type) const { return codeBox(typeAsBox(depth(), type)); }
Box Style::codeBox(Expr expr) const { return codeBox(prettyPrintValue(depth(), expr)); }

Box Style::block(Type type) const { return block(typeAsBox(depth(), type)); }
Box Style::block(Expr expr) const { return block(prettyPrintValue(depth(), expr)); }

Box Style::block(const Qualified<ProperName>& className, List<Type> arguments) const {
  // Stacked on their own before the class name is put beside them, so that further arguments line
  // up under the first.
  Box atoms = lineForEach(arguments, [&](Type argument) { return typeAtomAsBox(depth(), argument); });
  return block(hsep({showQualified(className), atoms}));
}

std::string Style::describeName(const Qualified<Name>& name) const {
  // The word for the sort of name stays outside the colour.
  return fmt::format("{} {}", nameCategoryWord(name.name), code(showQualified(name.module, runName(name.name))));
}

}  // namespace orvanta
