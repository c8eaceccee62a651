#include "Language/Orvanta/Environment.h"

#include "Language/Orvanta/ModuleInterface.h"
#include "Language/Orvanta/Prim.h"

namespace orvanta {
namespace {

template <class Table>
const typename Table::mapped_type* findIn(const ModuleTables* tables, Table ModuleTables::* table,
                                          const typename Table::key_type& key) {
  if (tables == nullptr) return nullptr;
  auto entry = (tables->*table).find(key);
  return entry == (tables->*table).end() ? nullptr : &entry->second;
}

}  // namespace

const ModuleTables* Environment::tablesOf(std::optional<ModuleName> module) const {
  if (!module) return nullptr;
  if (*module == module_) return &own_;
  if (const ModuleTables* builtIn = primTables(*module)) return builtIn;
  const ModuleInterface* dependency = dependencies_->find(*module);
  return dependency == nullptr ? nullptr : &dependency->tables;
}

const ValueEntry* Environment::findValue(const Qualified<Ident>& name) const {
  return findIn(tablesOf(name.module), &ModuleTables::names, name.name);
}

const TypeEntry* Environment::findType(const Qualified<ProperName>& name) const {
  return findIn(tablesOf(name.module), &ModuleTables::types, name.name);
}

const ConstructorEntry* Environment::findConstructor(const Qualified<ProperName>& name) const {
  return findIn(tablesOf(name.module), &ModuleTables::dataConstructors, name.name);
}

const SynonymEntry* Environment::findSynonym(const Qualified<ProperName>& name) const {
  return findIn(tablesOf(name.module), &ModuleTables::typeSynonyms, name.name);
}

const TypeClassData* Environment::findClass(const Qualified<ProperName>& name) const {
  return findIn(tablesOf(name.module), &ModuleTables::typeClasses, name.name);
}

const InstanceTable* Environment::findInstances(ModuleName module, const Qualified<ProperName>& className) const {
  return findIn(tablesOf(module), &ModuleTables::typeClassDictionaries, className);
}

bool Environment::hasKind(const Qualified<ProperName>& name) const {
  const ModuleTables* tables = tablesOf(name.module);
  return tables != nullptr && tables->kinds.contains(name.name);
}

const TypeClassData& Environment::classData(const Qualified<ProperName>& name) const {
  const TypeClassData* data = findClass(name);
  if (data == nullptr) internalError("Type class not found");
  return *data;
}

const ConstructorEntry& Environment::constructorEntry(const Qualified<ProperName>& name) const {
  const ConstructorEntry* entry = findConstructor(name);
  if (entry == nullptr) internalError("Data constructor not found");
  return *entry;
}

}  // namespace orvanta
