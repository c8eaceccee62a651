/*
 * Builds and searches the tables of what modules export. Built-in modules get theirs from the Prim
 * tables, once, while externsEnv derives one from the interface of a compiled module; both fill it
 * through add and addType. findExports then picks the table for a module name, trying the built-in
 * ones first. As the tables are hash maps, listedBefore supplies the order for whatever is listed
 * from them.
 */
#include "Language/Orvanta/Exports.h"

#include "Language/Orvanta/ModuleInterface.h"
#include "Language/Orvanta/Prim.h"
#include "Support/FindOrNull.h"

namespace orvanta {
namespace {

// Each module in primModules must have Prim tables, since the result of primTables is dereferenced
// unchecked. Types are added without constructors.
absl::flat_hash_map<ModuleName, Exports> buildPrimEnv() {
  absl::flat_hash_map<ModuleName, Exports> primEnv;
  for (ModuleName module : constants::primModules) {
    const ModuleTables& tables = *primTables(module);
    ExportSource source{std::nullopt, module};
    // This reference points into a flat hash map, which moves its elements when it grows. It is
    // good only until the next module is inserted.
    Exports& exports = primEnv[module];
    for (const auto& type : tables.types) exports.addType(type.first, {}, source);
    for (const auto& typeClass : tables.typeClasses) exports.add(TyClassName{typeClass.first}, source);
    for (ProperName kind : tables.kinds) exports.add(KiName{kind}, source);
  }
  return primEnv;
}

}  // namespace

const Export* Exports::find(const Name& name) const { return findOrNull(names, name); }

// Finding the constructor's name is not enough, as a constructor of another type may bear it. The
// entry's own type has to agree.
bool Exports::hasConstructor(ProperName type, ProperName constructor) const {
  const Export* entry = find(DctorName{constructor});
  return entry != nullptr && entry->type == type;
}

// An existing entry stays untouched, so the first source given for a name wins.
void Exports::add(const Name& name, const ExportSource& source) { names.try_emplace(name, Export{source, {}, {}}); }

void Exports::addType(ProperName type, List<ProperName> constructors, const ExportSource& source) {
  Export& entry = names[TyName{type}];
  // The old constructors are read before the entry is replaced: adding [A] to a type that has [B]
  // leaves [A, B]. The source becomes the new one. The entry must not be used after this line,
  // because the insertions below can move it.
  entry = {source, concat(constructors, entry.constructors), {}};
  for (ProperName constructor : constructors) names[DctorName{constructor}] = {source, {}, type};
}

Exports externsEnv(const ExternsFile& externs) {
  Exports exports;
  exports.names.reserve(externs.efExports.size());
  for (DeclarationRef ref : externs.efExports) {
    ExportSource source{std::nullopt, externs.efModuleName};
    if (const auto* reExport = ref.as<ReExportRef>()) {
      // A re-export keeps the source recorded in it, so that the name still leads to the module
      // that defines it. The inner reference then takes over; it is assigned last because
      // `reExport` was obtained from `ref`.
      source = reExport->source;
      ref = reExport->ref;
    }
    // A type reference without a constructor list exports no constructors here. References to
    // instances and modules add no entry.
    if (const auto* type = ref.as<TypeRef>())
      exports.addType(type->name, type->constructors.value_or(List<ProperName>()), source);
    else if (!ref.is<TypeInstanceRef, ModuleRef>())
      exports.add(declRefName(ref), source);
  }
  return exports;
}

const Exports* findExports(const Dependencies& dependencies, ModuleName module) {
  // Built on the first call and constant from then on, so pointers into it stay good until the
  // program ends.
  static const auto primEnv = buildPrimEnv();
  if (auto builtIn = primEnv.find(module); builtIn != primEnv.end()) return &builtIn->second;
  const ModuleInterface* dependency = dependencies.find(module);
  return dependency == nullptr ? nullptr : &dependency->exports;
}

// The ranks are spelled out and do not rely on the order of alternatives within Name, so that
// order can change without changing how exports are listed.
int namespaceRank(const Name& name) {
  return name.match([](TyName) { return 0; }, [](TyOpName) { return 1; }, [](DctorName) { return 2; },
                    [](TyClassName) { return 3; }, [](IdentName) { return 4; }, [](ValOpName) { return 5; },
                    [](KiName) { return 6; }, [](ModName) { return 7; });
}

// Names of one namespace are compared directly. Otherwise the rank decides: the type Z, rank 0,
// comes before the value a, rank 4.
bool listedBefore(const Name& a, const Name& b) {
  return a.index() == b.index() ? a < b : namespaceRank(a) < namespaceRank(b);
}

}  // namespace orvanta
