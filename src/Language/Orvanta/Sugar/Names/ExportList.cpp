/*
 * Turns a module's export list into its full form, or builds one from the module's own
 * declarations if there is no list. The items that name something are checked against those
 * declarations and collected first. Each `module` item then adds to the same table of exports,
 * where a name may come up again only if it has the same defining module. Last, the table is
 * turned back into items and sorted by where the names were written, so the result does not depend
 * on the table's own order.
 */
#include "Language/Orvanta/Sugar/Names/ExportList.h"

#include <algorithm>
#include <map>

#include "Language/Orvanta/Sugar/Names/Conflicts.h"

namespace orvanta {
namespace {

// One item for each type, with the span of the first that names it and the constructors of all.
std::map<ProperName, TypeRef> mergeTypeRefs(List<DeclarationRef> refs) {
  // The map is ordered, so the types are checked by name and the first error is the same on every
  // run.
  std::map<ProperName, TypeRef> merged;
  for (DeclarationRef ref : refs) {
    const auto* type = ref.as<TypeRef>();
    if (type == nullptr) continue;
    auto [entry, added] = merged.try_emplace(type->name, *type);
    if (added) continue;
    auto& listed = entry->second.constructors;
    // No constructors means `(..)`, and that wins over any list: `T(A), T(B)` becomes `T(A, B)`,
    // while `T(A), T(..)` becomes `T(..)`. Constructors that are listed twice stay twice here.
    listed = listed && type->constructors ? std::optional(concat(*listed, *type->constructors)) : std::nullopt;
  }
  return merged;
}

Result<> exportOwnType(Exports& exports, const Exports& own, const TypeRef& type) {
  const Export* entry = own.find(TyName{type.name});
  if (entry == nullptr) return fail(type.span, UnknownExport{TyName{type.name}});
  // An item `T(..)` takes what the type declares, so the check below can only fail for
  // constructors that were written out.
  List<ProperName> constructors = type.constructors.value_or(entry->constructors);
  for (ProperName constructor : constructors) {
    if (!own.hasConstructor(type.name, constructor))
      return fail(type.span, UnknownExportDataConstructor{type.name, constructor});
  }
  exports.addType(type.name, constructors, entry->source);
  return {};
}

// What the items other than `module` export.
Result<Exports> filterModuleExports(const Exports& own, List<DeclarationRef> refs) {
  Exports exports;
  for (const auto& [name, type] : mergeTypeRefs(refs)) TRY(exportOwnType(exports, own, type));

  std::vector<DeclarationRef> others = refs.toVector();
  std::erase_if(others, [](DeclarationRef ref) { return ref.is<TypeRef, ModuleRef>(); });
  // The order of the kinds decides which unknown name is reported, as the loop stops at the first.
  // Within a kind the written order holds.
  std::ranges::stable_sort(others, {}, [](DeclarationRef ref) { return namespaceRank(declRefName(ref)); });
  for (DeclarationRef ref : others) {
    Name name = declRefName(ref);
    const Export* entry = own.find(name);
    if (entry == nullptr) return fail(declRefSourceSpan(ref), UnknownExport{name});
    exports.add(name, entry->source);
  }
  return exports;
}

// Adds to the exports what one `module` item stands for.
class ModuleItem {
 public:
  ModuleItem(Exports& exports, const ModuleRef& item) : exports_(exports), span_(item.span), module_(item.name) {}

  // A type that is listed as well keeps the constructors that were listed.
  Result<> exportOwn(const Imports& imports, const Exports& own) {
    for (const Name& name : imports.namesThrough(module_)) {
      // The entry exists: a module's own name stands for just one import, the one whose table is
      // `own`, since a written import of itself is left out.
      const Export& entry = *own.find(name);
      // Constructors are not added by themselves but go in along with their type.
      if (name.is<DctorName>()) continue;
      TRY(checkSameOrigin(name, entry.definedIn()));
      if (exports_.find(name) == nullptr) TRY(add(name, entry.constructors, entry.source));
    }
    return {};
  }

  Result<> reExport(Warnings& warnings, const Imports& imports) {
    Selection selection = TRY(select(warnings, imports));
    // The key holds the defining module too, because the selection can hold constructors of types
    // that share a name but come from different modules.
    absl::flat_hash_map<Qualified<ProperName>, std::vector<ProperName>> constructorsByType;
    for (const auto& [name, record] : selection) {
      if (const auto* constructor = name.as<DctorName>())
        constructorsByType[{record.entry->definedIn(), record.entry->type}].push_back(constructor->name);
    }
    for (const auto& [name, record] : selection) {
      if (name.is<DctorName>()) continue;
      ModuleName origin = record.entry->definedIn();
      List<ProperName> constructors;
      if (const auto* type = name.as<TyName>()) {
        // A type and a class of one name may not both be exported. This looks for a class that is
        // already in the table.
        if (const Export* rival = exports_.find(TyClassName{type->name}))
          return fail(span_, ExportConflict{{origin, name}, {rival->definedIn(), TyClassName{type->name}}});
        // Only constructors that are in the selection are exported. If the type was imported
        // without any, the lookup creates an empty list and the type goes out bare.
        constructors = constructorsByType[{origin, type->name}];
      }
      TRY(checkSameOrigin(name, origin));
      TRY(add(name, constructors, {record.import->module, origin}));
    }
    return {};
  }

 private:
  using Selection = std::vector<std::pair<Name, ImportRecord>>;

  // The names under the item's name if that is a qualifier with any, else those imported unqualified from the module.
  Result<Selection> select(Warnings& warnings, const Imports& imports) const {
    std::vector<Name> names = imports.namesUnder(module_);
    // With `import A as M`, the item `module M` means what is in scope as `M.x`. With a plain
    // `import M` there is nothing under the qualifier, so the unqualified names that came through
    // M are taken.
    auto qualifier = names.empty() ? std::nullopt : std::optional(module_);
    if (!qualifier) {
      if (!imports.importsUnqualified(module_)) return fail(span_, UnknownExport{ModName{module_}});
      names = imports.namesThrough(module_);
    }
    Selection selection;
    for (const Name& name : names) {
      ImportRecords records = imports.recordsOf({qualifier, name});
      // This runs even where its record is not used below, since a name in conflict must not be
      // exported.
      ImportRecord record = TRY(checkImportConflicts(warnings, span_, name, records));
      // For an unqualified name the preferred record may belong to another import, but the item
      // exports what came through its own module. That record exists, as the name was found
      // through that module.
      selection.emplace_back(name, qualifier ? record : recordThrough(module_, records));
    }
    return selection;
  }

  // The same declaration may arrive by several items; only another defining module makes a
  // conflict. Each step that adds a name has to call this first.
  Result<> checkSameOrigin(const Name& name, ModuleName origin) const {
    const Export* existing = exports_.find(name);
    if (existing == nullptr || existing->definedIn() == origin) return {};
    return fail(span_, ExportConflict{{origin, name}, {existing->definedIn(), name}});
  }

  Result<> add(const Name& name, List<ProperName> constructors, const ExportSource& source) {
    // A constructor can clash even if its type does not, for example with one of another type that
    // an earlier item exported.
    for (ProperName constructor : constructors)
      TRY(checkSameOrigin(DctorName{constructor}, source.exportSourceDefinedIn));
    if (const auto* type = name.as<TyName>())
      exports_.addType(type->name, constructors, source);
    else
      exports_.add(name, source);
    return {};
  }

  Exports& exports_;
  SourceSpan span_;
  ModuleName module_;
};

// Where each name is last written in the export list or, if there is none, last declared. Positions count from 1.
absl::flat_hash_map<Name, size_t> writtenPositions(const Module& module) {
  absl::flat_hash_map<Name, size_t> positions;
  size_t count = 0;
  if (module.exports) {
    // A later item overwrites the position of an earlier one, so in `(a, b, a)` the name `a` ends
    // at 3 and `b` at 2.
    for (DeclarationRef ref : *module.exports) positions[declRefName(ref)] = ++count;
  } else {
    positions.reserve(module.declarations.size());
    for (Declaration declaration : module.declarations) {
      if (std::optional<Name> name = declaredName(declaration)) positions[*name] = ++count;
    }
  }
  return positions;
}

// The names that are not written come first.
List<DeclarationRef> elaborateExports(const Module& module, const Exports& exports) {
  absl::flat_hash_map<Name, size_t> positions = writtenPositions(module);
  std::vector<std::pair<size_t, DeclarationRef>> items;
  for (const auto& [name, entry] : exports.names) {
    if (name.is<DctorName>()) continue;
    DeclarationRef ref = refTo(module.span, name, entry.constructors);
    // The table keeps the source of each entry, so the item can say through which module it came.
    if (entry.definedIn() != module.name) ref = ReExportRef{module.span, entry.source, ref};
    // A name that only a `module` item brought has no position yet, and the lookup gives it 0. So
    // `(b, module A, a)` with `x` from A yields `x`, `b`, `module A`, `a`.
    items.emplace_back(positions[name], ref);
  }
  for (DeclarationRef ref : module.exports.value_or(List<DeclarationRef>())) {
    if (ref.is<ModuleRef>()) items.emplace_back(positions[declRefName(ref)], ref);
  }
  std::ranges::stable_sort(items, [](const auto& a, const auto& b) {
    // All the names at position 0 tie, and only this comparison gives them a fixed order.
    return a.first != b.first ? a.first < b.first : listedBefore(declRefName(a.second), declRefName(b.second));
  });
  return List<std::pair<size_t, DeclarationRef>>(items).map([](const auto& item) { return item.second; });
}

}  // namespace

Result<List<DeclarationRef>> resolveExports(Warnings& warnings, const Module& module, const Imports& imports,
                                            const Exports& own) {
  if (!module.exports) return elaborateExports(module, own);
  // The single items have to go in before any `module` item, because `exportOwn` leaves a listed
  // type as it finds it, with the constructors that were chosen.
  Exports exports = TRY(filterModuleExports(own, *module.exports));
  for (DeclarationRef ref : *module.exports) {
    const auto* written = ref.as<ModuleRef>();
    if (written == nullptr) continue;
    ModuleItem item(exports, *written);
    TRY(written->name == module.name ? item.exportOwn(imports, own) : item.reExport(warnings, imports));
  }
  for (const Name& name : duplicateRefs(*module.exports)) warnings.add(module.span, DuplicateExportRef{name});
  return elaborateExports(module, exports);
}

}  // namespace orvanta
