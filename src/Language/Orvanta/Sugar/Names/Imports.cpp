/*
 * Resolves a module's imports and answers which declarations a written name can mean. The imports
 * are first gathered, with the module itself as one of them, sorted by module and checked against
 * what the exporters offer. They are then grouped by qualifier. Within a group, explicit lists are
 * copied into a table by name, while open imports keep only what they hide and are searched at
 * each lookup. Records point into the stored imports and into the exporters' tables, so both have
 * to outlive them.
 */
#include "Language/Orvanta/Sugar/Names/Imports.h"

#include <algorithm>

#include "Support/Repeats.h"

namespace orvanta {
namespace {

// Each search in place costs every lookup a probe, so the open imports beyond so many are copied after all.
constexpr size_t kMostSearchedImports = 16;

Result<> checkRef(const Import& import, DeclarationRef ref) {
  SourceSpan span = declRefSourceSpan(ref);
  if (const auto* module = ref.as<ModuleRef>()) return fail(span, ImportHidingModule{module->name});
  Name name = declRefName(ref);
  // The code after the check relies on this: it looks up listed types again and uses the entry
  // without testing for null.
  if (import.exports->find(name) == nullptr) return fail(span, UnknownImport{import.module, name});

  const auto* type = ref.as<TypeRef>();
  if (type == nullptr || !type->constructors) return {};
  for (ProperName constructor : *type->constructors) {
    if (!import.exports->hasConstructor(type->name, constructor))
      return fail(span, UnknownImportDataConstructor{import.module, type->name, constructor});
  }
  return {};
}

List<ProperName> exportedConstructors(const Import& import, const TypeRef& type) {
  return import.exports->find(TyName{type.name})->constructors;
}

// A type is hidden whole or not at all: the item must list its constructors exactly as they are exported, or as `(..)`.
absl::flat_hash_set<Name> hiddenNames(const Import& import) {
  absl::flat_hash_set<Name> hidden;
  for (DeclarationRef ref : listedRefs(import.type)) {
    if (const auto* type = ref.as<TypeRef>()) {
      List<ProperName> constructors = exportedConstructors(import, *type);
      // If T is exported with A and B, hiding `T(A)` hides nothing, whereas `T(A, B)` and `T(..)`
      // hide the type and both constructors.
      if (type->constructors.value_or(constructors) != constructors) continue;
      for (ProperName constructor : constructors) hidden.insert(DctorName{constructor});
    }
    hidden.insert(declRefName(ref));
  }
  return hidden;
}

// A name that is listed twice is visited twice. Those of an open import come in no order.
void forEachImportedName(const Import& import, FunctionRef<void(const Name&)> visit) {
  if (!import.type.is<Explicit>()) {
    absl::flat_hash_set<Name> hidden = hiddenNames(import);
    for (const auto& [name, entry] : import.exports->names) {
      if (!hidden.contains(name)) visit(name);
    }
    return;
  }
  for (DeclarationRef ref : listedRefs(import.type)) {
    visit(declRefName(ref));
    if (const auto* type = ref.as<TypeRef>()) {
      for (ProperName constructor : type->constructors.value_or(exportedConstructors(import, *type)))
        visit(DctorName{constructor});
    }
  }
}

std::vector<Name> importedNames(const std::vector<const Import*>& imports) {
  std::vector<Name> names;
  for (const Import* import : imports) forEachImportedName(*import, [&](const Name& name) { names.push_back(name); });
  // Several imports may give the same name, and an open import gives its names in no order, so
  // both are put right here.
  sortDistinct(names, listedBefore);
  return names;
}

std::vector<const Import*> unqualifiedAmong(List<Import> imports) {
  // The pointers lead to the elements of `imports` and are used after this returns, so passing a
  // list by value must not copy its elements.
  std::vector<const Import*> found;
  for (const Import& import : imports) {
    if (!import.qualifier) found.push_back(&import);
  }
  return found;
}

std::vector<Import> findImports(const Dependencies& dependencies, const Module& module, const Exports& own) {
  using enum ImportProvenance;
  // The module's own declarations come in as an open, unqualified import of itself. A written
  // import of itself is skipped below, so there is just one such entry.
  std::vector<Import> imports{{NullSourceSpan, module.name, Implicit{}, std::nullopt, Local, &own}};
  for (Declaration declaration : module.declarations) {
    const auto* import = declaration.as<ImportDeclaration>();
    if (import == nullptr || import->module == module.name) continue;
    imports.push_back({import->ann.span, import->module, import->importType, import->qualifier,
                       import->importType.is<Explicit>() ? FromExplicit : FromImplicit,
                       findExports(dependencies, import->module)});
  }
  // The binary search in `of` needs this order. A stable sort keeps several imports of one module
  // as they were written.
  std::ranges::stable_sort(imports, {}, &Import::module);
  return imports;
}

}  // namespace

ImportRecord recordThrough(ModuleName module, const ImportRecords& records) {
  return *std::ranges::find(records, module, [](const ImportRecord& record) { return record.import->module; });
}

Imports::Imports(List<Import> imports) : imports_(imports) {
  for (const Import& import : imports_) {
    // The scopes keep pointers to the elements of `imports_`, which therefore must not be changed
    // or replaced later.
    Scope& scope = scopes_[import.qualifier.value_or(ModuleName())];
    scope.imports.push_back(&import);
    // The limit holds for each qualifier on its own: the first 16 open imports are searched, and
    // from the 17th on they are copied like explicit ones.
    if (!import.type.is<Explicit>() && scope.searched.size() < kMostSearchedImports) {
      scope.searched.push_back({&import, hiddenNames(import)});
    } else {
      forEachImportedName(
          import, [&](const Name& name) { scope.copied[name].push_back({&import, import.exports->find(name)}); });
    }
  }
}

List<Import> Imports::of(ModuleName module) const {
  auto range = std::ranges::equal_range(imports_, module, {}, &Import::module);
  return List<Import>::adopt(range.data(), range.size());
}

ImportRecords Imports::recordsOf(const Qualified<Name>& written) const {
  ImportRecords records;
  auto found = scopes_.find(written.module.value_or(ModuleName()));
  // An unknown qualifier gives the same empty result as an unknown name. Callers that must tell
  // them apart ask `hasQualifier`.
  if (found == scopes_.end()) return records;
  const Scope& scope = found->second;
  if (auto copied = scope.copied.find(written.name); copied != scope.copied.end()) records = copied->second;
  for (const auto& [import, hidden] : scope.searched) {
    const Export* entry = import->exports->find(written.name);
    if (entry != nullptr && !hidden.contains(written.name)) records.push_back({import, entry});
  }
  // Copied and searched records were gathered separately, so they are put in one order here. The
  // latest import is the last by module name, and among imports of one module the last written.
  // Callers that take the first record rely on this.
  std::ranges::sort(records, std::greater(), &ImportRecord::import);  // their addresses follow the order of `all`
  return records;
}

std::vector<Name> Imports::namesUnder(ModuleName qualifier) const {
  return hasQualifier(qualifier) ? importedNames(scopes_.at(qualifier).imports) : std::vector<Name>();
}

std::vector<Name> Imports::namesThrough(ModuleName module) const { return importedNames(unqualifiedAmong(of(module))); }

bool Imports::importsUnqualified(ModuleName module) const { return !unqualifiedAmong(of(module)).empty(); }

Result<Imports> resolveImports(const Dependencies& dependencies, const Module& module, const Exports& own) {
  std::vector<Import> imports = findImports(dependencies, module, own);
  for (const Import& import : imports) {
    // This has to come before the items are checked, as `checkRef` reads the exports.
    if (import.exports == nullptr) return fail(import.span, UnknownName{unqualified<Name>(ModName{import.module})});
    for (DeclarationRef ref : listedRefs(import.type)) TRY(checkRef(import, ref));
  }
  return Imports(imports);
}

}  // namespace orvanta
