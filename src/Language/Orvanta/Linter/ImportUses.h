#pragma once

#include "Language/Orvanta/Sugar/Names/Rename.h"

namespace orvanta {

/// What a module uses of each module that it imports. All imports of one module under one qualifier share their uses,
/// and a name that is re-exported counts as used.
class ImportUses {
 public:
  ImportUses(const Imports& imports, const UsedNames& used, List<DeclarationRef> exports);

  bool isUsed(const Import& import) const { return !of(import).names.empty(); }
  /// A type counts as used when one of its constructors is.
  bool isUsed(const Import& import, const Name& name) const { return of(import).names.contains(name); }

  /// Those that are re-exported, by name; then the others, the one used last first.
  List<ProperName> usedConstructors(const Import& import, ProperName type) const;

  /// The list that would import just what is used. A type with used constructors is written `T(..)`, unless the import
  /// has a list of its own that does not write it so.
  List<DeclarationRef> suggestedRefs(const Import& import) const;

 private:
  struct Uses {
    absl::flat_hash_set<Name> names;
    absl::flat_hash_map<ProperName, std::vector<ProperName>> constructorsByType;
  };

  static std::pair<ModuleName, ModuleName> keyOf(const Import& import) {
    return {import.module, import.qualifier.value_or(ModuleName())};
  }

  const Uses& of(const Import& import) const { return uses_.at(keyOf(import)); }
  void addReExported(const Imports& imports, ModuleName item);
  void add(const Name& name, const ImportRecord& record);

  absl::flat_hash_map<std::pair<ModuleName, ModuleName>, Uses> uses_;
};

}  // namespace orvanta
