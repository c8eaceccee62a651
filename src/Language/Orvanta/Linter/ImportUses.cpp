/*
 * Gathers, for each pair of module and qualifier, the names that are used through it, with
 * constructors also listed by type. Re-exported names go in first, then the module's own uses from
 * the last to the first, and `add` ignores repeats, which fixes the order of the constructors.
 * From these sets `suggestedRefs` writes an import list.
 */
#include "Language/Orvanta/Linter/ImportUses.h"

#include <algorithm>

#include "Language/Orvanta/Sugar/Names/Conflicts.h"

namespace orvanta {

ImportUses::ImportUses(const Imports& imports, const UsedNames& used, List<DeclarationRef> exports) {
  // Each import gets an entry even if nothing uses it, since `of` looks it up with `at`.
  for (const Import& import : imports.all()) uses_.try_emplace(keyOf(import));
  for (DeclarationRef ref : exports) {
    if (const auto* item = ref.as<ModuleRef>()) addReExported(imports, item->name);
  }
  std::vector<const UsedNames::value_type*> imported;
  for (const auto& use : used) {
    if (use.second.record.import->provenance != ImportProvenance::Local) imported.push_back(&use);
  }
  std::ranges::sort(imported, std::greater(), [](const auto* use) { return use->second.lastUse; });
  for (const auto* use : imported) add(use->first.name, use->second.record);
}

void ImportUses::addReExported(const Imports& imports, ModuleName item) {
  for (const Name& name : imports.namesThrough(item))
    add(name, recordThrough(item, imports.recordsOf(unqualified(name))));
  for (const Name& name : imports.namesUnder(item)) {
    ImportRecords records = imports.recordsOf({item, name});
    add(name, preferredRecord(records).value_or(records.front()));
  }
}

void ImportUses::add(const Name& name, const ImportRecord& record) {
  Uses& uses = uses_[keyOf(*record.import)];
  // Without this, a constructor that is both re-exported and used would be listed twice under its
  // type.
  if (!uses.names.insert(name).second) return;
  if (const auto* constructor = name.as<DctorName>()) {
    uses.names.insert(TyName{record.entry->type});
    uses.constructorsByType[record.entry->type].push_back(constructor->name);
  }
}

List<ProperName> ImportUses::usedConstructors(const Import& import, ProperName type) const {
  const auto& byType = of(import).constructorsByType;
  auto constructors = byType.find(type);
  return constructors == byType.end() ? List<ProperName>() : constructors->second;
}

List<DeclarationRef> ImportUses::suggestedRefs(const Import& import) const {
  absl::flat_hash_set<ProperName> listedWhole;
  for (DeclarationRef ref : listedRefs(import.type)) {
    if (const auto* type = ref.as<TypeRef>(); type != nullptr && !type->constructors) listedWhole.insert(type->name);
  }
  std::vector<DeclarationRef> refs;
  for (const Name& name : of(import).names) {
    // A constructor is written with its type, which `add` has put among the names.
    if (name.is<DctorName>()) continue;
    std::optional<List<ProperName>> constructors;
    if (const auto* type = name.as<TyName>()) {
      List<ProperName> used = usedConstructors(import, type->name);
      // Left unset, `constructors` stands for `T(..)`. With only `A` used, a list with `T(A, B)`
      // yields `T(A)`, one with `T(..)` keeps it, and a type used without constructors gets an
      // empty list.
      if (used.empty() || (import.type.is<Explicit>() && !listedWhole.contains(type->name))) constructors = used;
    }
    refs.push_back(refTo(import.span, name, constructors));
  }
  // The set has no order of its own, so sorting keeps the suggestion stable.
  std::ranges::stable_sort(refs, [](DeclarationRef a, DeclarationRef b) { return compDecRef(a, b) < 0; });
  return refs;
}

}  // namespace orvanta
