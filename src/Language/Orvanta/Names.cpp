/*
 * Orders names, builds them from text and renders them as text. A renamed instance is a plain
 * identifier with a `$` inside: `symbolOf` keeps its whole text, while `runIdent` cuts it at the
 * `$`. Two instances that differ only in that number therefore look the same through `runIdent`,
 * which must not be used to tell them apart.
 */
#include "Language/Orvanta/Names.h"

#include <algorithm>
#include <ranges>

namespace orvanta {

std::vector<ProperName> ModuleName::segments() const {
  std::vector<ProperName> segments;
  for (auto segment : std::views::split(dotted_.view(), '.'))
    segments.push_back({Symbol({segment.begin(), segment.end()})});
  return segments;
}

std::strong_ordering ModuleName::operator<=>(const ModuleName& other) const {
  if (*this == other) return std::strong_ordering::equal;
  // A dot ranks below every other character. By plain bytes `'` (39) would come before `.` (46)
  // and put `A'` ahead of `A.B`.
  auto rank = [](char c) { return c == '.' ? -1 : static_cast<unsigned char>(c); };
  std::string_view a = dotted_.view();
  std::string_view b = other.dotted_.view();
  return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                [&](char x, char y) { return rank(x) <=> rank(y); });
}

std::strong_ordering Ident::operator<=>(const Ident& other) const {
  // Forms compare by the order of their enumerators, so rearranging `Form` would change how
  // identifiers sort.
  if (form() != other.form()) return form() <=> other.form();
  return name_ != other.name_ ? name_ <=> other.name_ : number() <=> other.number();
}

std::weak_ordering Name::operator<=>(const Name& other) const { return compareParts(*this, other); }

ModuleName moduleNameFromString(std::string_view text) {
  std::string dotted;
  for (char c : text) {
    // Takes a dot only after some other character, so at most one can remain at the end: `.A..B.`
    // gives `A.B.` here and `A.B` after the pop.
    if (c != '.' || !(dotted.empty() || dotted.ends_with('.'))) dotted += c;
  }
  if (dotted.ends_with('.')) dotted.pop_back();
  return ModuleName(Symbol(dotted));
}

bool isBuiltinModuleName(ModuleName name) {
  std::string_view dotted = name.dotted().view();
  // The dot in the prefix keeps out a name such as `Primitive`.
  return dotted == "Prim" || dotted.starts_with("Prim.");
}

Ident renamedInstance(Ident name, size_t number) {
  return Ident(Symbol(symbolOf(name).str() + '$' + std::to_string(number)));
}

std::string runIdent(Ident ident) {
  // Must come first, as the general case below would give `$0`.
  if (ident.isUnused()) return "$__unused";
  std::string name = ident.name().value_or(Symbol()).str();
  return ident.isPlain() ? name.substr(0, name.find('$')) : '$' + name + std::to_string(ident.number());
}

std::string showOp(OpName name) { return '(' + name.runOpName.str() + ')'; }

std::string showQualified(std::optional<ModuleName> module, std::string_view name) {
  return (module ? runModuleName(*module) + '.' : "") + std::string(name);
}

std::string showQualified(const Qualified<Ident>& name) { return showQualified(name.module, runIdent(name.name)); }
std::string showQualified(const Qualified<ProperName>& name) {
  return showQualified(name.module, name.name.runProperName.view());
}
std::string showQualified(const Qualified<OpName>& name) { return showQualified(name.module, showOp(name.name)); }

}  // namespace orvanta
