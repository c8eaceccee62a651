/*
 * Works out which declarations a module exports, and in what order. `exportedDeclarations`
 * flattens the data groups, indexes the export list in an `ExportList`, keeps what that lets
 * through with unexported constructors removed, and sorts the rest by place in the list. Instances
 * are judged by the visibility of the classes and types they mention.
 */
#include "Language/Orvanta/AST/Exported.h"

#include <algorithm>

#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>

namespace orvanta {
namespace {

class ExportList {
 public:
  ExportList(ModuleName module, List<DeclarationRef> refs) : module_(module), refs_(refs) {
    for (size_t i = 0; i < refs.size(); ++i) {
      // If a name is listed twice, its last position counts.
      positions_[declRefName(refs[i])] = i;
      if (refs[i].is<TypeRef, TypeClassRef>()) classesAndTypes_.insert(declRefName(refs[i]));
    }
  }

  std::optional<size_t> positionOf(Declaration declaration) const {
    std::optional<Name> name = declaredName(declaration);
    auto entry = name ? positions_.find(*name) : positions_.end();
    return entry == positions_.end() ? std::nullopt : std::optional(entry->second);
  }

  bool exports(Declaration declaration) const {
    const auto* instance = declaration.as<TypeInstanceDeclaration>();
    if (instance == nullptr) return positionOf(declaration).has_value();
    // An instance need not be listed itself: its class, its types and its constraints must all be
    // visible.
    return isVisible(srcConstraint(instance->className, instance->types)) &&
           std::ranges::all_of(instance->constraints,
                               [&](const Constraint& constraint) { return isVisible(constraint); });
  }

  Declaration keepExportedConstructors(Declaration declaration) const {
    if (!declaration.is<DataDeclaration>()) return declaration;
    DataDeclaration data = declaration.get<DataDeclaration>();
    data.constructors = data.constructors.filter([&](const DataConstructorDeclaration& constructor) {
      return std::ranges::any_of(refs_, [&](DeclarationRef ref) {
        const auto* type = ref.as<TypeRef>();
        // A reference without a constructor list keeps all constructors, an empty list keeps none.
        // Several references to one type add up.
        return type != nullptr && type->name == data.name &&
               (!type->constructors || type->constructors->contains(constructor.dataCtorName));
      });
    });
    return data;
  }

 private:
  bool isVisible(std::optional<ModuleName> module, const Name& name) const {
    // Whatever belongs to another module is visible; a name of this module, qualified or not, must
    // be in the export list.
    return module.value_or(module_) != module_ || classesAndTypes_.contains(name);
  }

  bool isClassVisible(const Qualified<ProperName>& name) const {
    return isVisible(name.module, TyClassName{name.name});
  }

  bool isVisible(const Constraint& constraint) const {
    bool visible = isClassVisible(constraint.constraintClass);
    for (Type argument : constraint.constraintArgs) {
      // Looks at every part of the argument, so one hidden type deep inside hides the whole
      // constraint.
      everythingOnTypes(argument, [&](Type part) {
        if (const auto* type = part.as<TypeConstructor>())
          visible &= isVisible(type->name.module, TyName{type->name.name});
        if (const auto* inner = part.as<ConstrainedType>())
          visible &= isClassVisible(inner->constraint.constraintClass);
      });
    }
    return visible;
  }

  ModuleName module_;
  List<DeclarationRef> refs_;
  absl::flat_hash_map<Name, size_t> positions_;
  absl::flat_hash_set<Name> classesAndTypes_;
};

}  // namespace

List<Declaration> exportedDeclarations(const Module& module) {
  List<Declaration> declarations = flattenDecls(module.declarations);
  // Without an export list nothing is filtered or sorted.
  if (!module.exports) return declarations;

  ExportList list(module.name, *module.exports);
  std::vector<Declaration> exported;
  for (Declaration declaration : declarations) {
    if (list.exports(declaration)) exported.push_back(list.keepExportedConstructors(declaration));
  }
  // An absent position sorts before any other, so unlisted instances come first, in source order.
  // With exports `b, a` and source `a, instance i, b`, the result is `i, b, a`.
  std::ranges::stable_sort(exported, {}, [&](Declaration declaration) { return list.positionOf(declaration); });
  return exported;
}

}  // namespace orvanta
