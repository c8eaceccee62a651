/*
 * Makes the debug text of the surface tree, with the generic form for the large sums and
 * handwritten ones where the text has a layer that the node lacks, such as a record inside a
 * declaration.
 */
#include "Language/Orvanta/Forms/Text/Surface.h"

namespace orvanta {
namespace {

// A type of its own, so that the group is shown with nonEmptyForm and not as a plain list.
struct SameName {
  std::vector<NamedDictionaryInScope> dictionaries;
};

TextForm textForm(const SameName& group) { return nonEmptyForm(group.dictionaries); }

TextForm dictionaryContextForm(Chain<NamedDictionaryInScope> givens) {
  std::map<std::optional<ModuleName>, std::map<Qualified<ProperName>, std::map<Qualified<Ident>, SameName>>> context;
  // Indexing creates missing maps and groups, and a push follows at once, so no group is empty, as
  // nonEmptyForm needs. Dictionaries with the same name stay in the order of givens; those without
  // a module sort first.
  for (const NamedDictionaryInScope& given : givens)
    context[given.tcdValue.module][given.tcdClassName][given.tcdValue].dictionaries.push_back(given);
  return context;
}

}  // namespace

TextForm textForm(Binder binder) { return support::textForm(binder); }
TextForm textForm(Expr expr) { return support::textForm(expr); }
TextForm textForm(Declaration declaration) { return support::textForm(declaration); }
TextForm textForm(ErrorMessageHint hint) { return support::textForm(hint); }

TextForm textForm(const PathTree& updates) {
  return positionalForm("PathTree", {recordForm("AssocList", {{"runAssocList", listForm(updates)}})});
}

TextForm textForm(const TypeClassDictionary& placeholder) {
  return positionalForm("TypeClassDictionary",
                        {placeholder.constraint, dictionaryContextForm(placeholder.givens), placeholder.hints});
}

TextForm textForm(const TypeDeclaration& signature) {
  return positionalForm("TypeDeclaration", {recordForm(signature, "TypeDeclarationData")});
}

TextForm textForm(const ValueDeclaration& value) {
  return positionalForm("ValueDeclaration", {recordForm(value, "ValueDeclarationData")});
}

TextForm textForm(const Binding& binding) {
  return tupleForm({tupleForm({binding.ann, binding.name}), binding.nameKind, binding.expr});
}

}  // namespace orvanta
