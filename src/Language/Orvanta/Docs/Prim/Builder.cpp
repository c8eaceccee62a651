/*
 * Assembles the documentation of a built-in module: the `add` methods check a title against the
 * module's tables, take the kind or the class data from there and append an entry, and `finish`
 * returns the result.
 */
#include "Language/Orvanta/Docs/Prim/Builder.h"

#include "Language/Orvanta/Prim.h"
#include "Support/Quote.h"

namespace orvanta::docs {
namespace {

// Returns a copy of the entry; the sort serves only for the error message.
auto lookUp(const auto& table, const std::string& sort, std::string_view title) {
  auto entry = table.find(ProperName{Symbol(title)});
  if (entry == table.end()) internalError("Docs.Prim: No such Prim " + sort + ": " + quoteText(title));
  return entry->second;
}

}  // namespace

// The name must be that of a built-in module, since the result of `primTables` is dereferenced at
// once. The tables are held by reference.
PrimModuleBuilder::PrimModuleBuilder(ModuleName name, std::string_view comments)
    : name_(name), comments_(comments), tables_(*primTables(name)) {}

void PrimModuleBuilder::addKind(std::string_view title, std::string_view text) {
  if (!tables_.kinds.contains(ProperName{Symbol(title)}))
    internalError("Docs.Prim: No such Prim kind: " + std::string(title));
  add(title, text, ExternKindDeclaration{});
}

void PrimModuleBuilder::addType(std::string_view title, std::string_view text) {
  add(title, text, ExternDataDeclaration{eraseAnnotations(lookUp(tables_.types, "type", title).kind)});
}

void PrimModuleBuilder::addClass(std::string_view title, std::string_view text) {
  TypeClassData data = lookUp(tables_.typeClasses, "class", title);
  add(title, text, classInfo(data.arguments, data.superclasses, data.dependencies));
}

void PrimModuleBuilder::add(std::string_view title, std::string_view text, const DeclarationInfo& info) {
  // Drops a single line feed, so a second one would stay as an empty line.
  if (text.starts_with('\n')) text.remove_prefix(1);
  declarations_.push_back({Symbol(title), Symbol(text), std::nullopt, {}, info});
}

}  // namespace orvanta::docs
