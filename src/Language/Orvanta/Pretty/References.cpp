/*
 * Builds the source text of names, of import and export items and of whole import lines. An import
 * line consists of the module, the list of items and the alias; an item is a keyword, a name and,
 * for a type, its constructors. The pieces carry their own leading or trailing spaces, so they are
 * simply concatenated.
 */
#include "Language/Orvanta/Pretty/References.h"

#include "Support/Join.h"

namespace orvanta {
namespace {

std::string constructorList(std::optional<List<ProperName>> constructors) {
  // A missing list is not the same as an empty one: the first prints `T(..)`, the second a bare
  // `T`.
  if (!constructors) return "(..)";
  if (constructors->empty()) return "";
  return '(' + join(*constructors, ", ", [](ProperName name) { return name.runProperName.view(); }) + ')';
}

std::string_view keywordOf(DeclarationRef ref) {
  return ref.match<std::string_view>([](const TypeOpRef&) { return "type "; },
                                     [](const TypeClassRef&) { return "class "; },
                                     [](const ModuleRef&) { return "module "; },  //
                                     [](const KindRef&) { return "kind "; },      //
                                     [](const auto&) { return ""; });
}

std::string refList(List<DeclarationRef> refs, std::string_view separator) {
  std::vector<std::string> texts;
  for (DeclarationRef ref : refs) {
    // Re-exports have no text and are dropped, so the parentheses may end up empty.
    if (std::optional<std::string> text = prettyPrintRef(ref)) texts.push_back(*text);
  }
  return " (" + join(texts, separator) + ')';
}

}  // namespace

std::string runName(const Name& name) {
  return name.match([](const IdentName& value) { return runIdent(value.name); },
                    [](const ValOpName& op) { return showOp(op.name); },
                    [](const TyOpName& op) { return showOp(op.name); },
                    [](const ModName& module) { return runModuleName(module.name); },
                    [](const auto& proper) { return proper.name.runProperName.str(); });
}

std::optional<std::string> prettyPrintRef(DeclarationRef ref) {
  // This test must come first, because prettyPrintExport would unwrap the re-export and give it a
  // text.
  if (ref.is<ReExportRef>()) return std::nullopt;
  const auto* type = ref.as<TypeRef>();
  return prettyPrintExport(ref) + (type != nullptr ? constructorList(type->constructors) : "");
}

std::string prettyPrintExport(DeclarationRef ref) {
  while (const auto* reExport = ref.as<ReExportRef>()) ref = reExport->ref;
  return std::string(keywordOf(ref)) + runName(declRefName(ref));
}

std::string prettyPrintImport(ModuleName module, const ImportDeclarationType& importType,
                              std::optional<ModuleName> qualifier) {
  // An explicit list that is empty still prints ` ()`, which keeps it apart from an implicit
  // import. A type `List` without a constructor list, imported from `Data.List` as `L`, gives
  // `Data.List (List(..)) as L`.
  std::string list = importType.match([](const Implicit&) { return std::string(); },
                                      [](const Explicit& listed) { return refList(listed.refs, ", "); },
                                      [](const Hiding& hiding) { return " hiding" + refList(hiding.refs, ","); });
  return runModuleName(module) + list + (qualifier ? " as " + runModuleName(*qualifier) : "");
}

std::string suggestedImportLine(ModuleName module, List<DeclarationRef> refs, std::optional<ModuleName> qualifier) {
  return "import " + prettyPrintImport(module, Explicit{refs}, qualifier);
}

}  // namespace orvanta
