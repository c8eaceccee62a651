/*
 * Turns a module's externs into the interface that its dependants read. `makeModuleInterface`
 * first copies the externs into an arena that the interface owns, then fills the lookup tables and
 * the exports from that copy, so that they do not depend on the caller's arena.
 */
#include "Language/Orvanta/ModuleInterface.h"

#include "Support/CopyOut.h"

namespace orvanta {
namespace {

// Where a table maps names to entries, a later declaration of the same name replaces the earlier
// one. Only instances use `module`, to qualify their names.
void addDeclaration(ModuleTables& tables, ModuleName module, ExternsDeclaration declaration) {
  declaration.match(
      [&](const EDType& type) {
        tables.types.insert_or_assign(type.edTypeName, TypeEntry{type.edTypeKind, type.edTypeDeclarationKind});
      },
      [&](const EDTypeSynonym& synonym) {
        tables.typeSynonyms.insert_or_assign(synonym.edTypeSynonymName,
                                             SynonymEntry{synonym.edTypeSynonymArguments, synonym.edTypeSynonymType});
      },
      [&](const EDDataConstructor& constructor) {
        const auto& [name, origin, typeName, type, fields] = constructor;
        tables.dataConstructors.insert_or_assign(name, ConstructorEntry{origin, typeName, type, fields});
      },
      [&](const EDValue& value) {
        tables.names.insert_or_assign(value.edValueName,
                                      ValueEntry{value.edValueType, NameKind::External, VisibilityState::Defined});
      },
      [&](const EDClass& typeClass) {
        const auto& [name, arguments, members, superclasses, dependencies, isEmpty] = typeClass;
        tables.typeClasses.insert_or_assign(name,
                                            makeTypeClassData(arguments, members, superclasses, dependencies, isEmpty));
      },
      [&](const EDInstance& instance) {
        const auto& [className, name, types, constraints, chain, index] = instance;
        tables.addInstance({chain, index, qualified(module, name), {}, className, types, constraints});
      },
      [&](const EDKind& kind) { tables.kinds.insert(kind.edKindName); });
}

}  // namespace

std::shared_ptr<const ModuleInterface> makeModuleInterface(const ExternsFile& externs) {
  auto interface = std::make_shared<ModuleInterface>();
  // From here on the interface's arena is the current one, so nodes made while the tables and
  // exports are built live as long as the interface.
  ArenaScope scope(interface->arena);
  interface->externs = copyOut(externs, interface->arena);
  // Walks the copy and not the parameter, since the entries take over types that would otherwise
  // lie in the caller's arena.
  for (ExternsDeclaration declaration : interface->externs.efDeclarations)
    addDeclaration(interface->tables, externs.efModuleName, declaration);
  interface->exports = externsEnv(interface->externs);
  return interface;
}

}  // namespace orvanta
