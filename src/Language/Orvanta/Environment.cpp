/*
 * Looks up names in the environment by first choosing the tables of the module that a name is
 * qualified with, then searching the one table that fits the sort of name. The `find` methods
 * return null when the module or the entry is absent, while `classData` and `constructorEntry`
 * treat absence as an internal error.
 */
#include "Language/Orvanta/Environment.h"

#include "Language/Orvanta/ModuleInterface.h"
#include "Language/Orvanta/Prim.h"
#include "Support/FindOrNull.h"

namespace orvanta {
namespace {

// Accepts null tables, so callers can pass on the result of `tablesOf` unchecked.
template <class Table>
const typename Table::mapped_type* findIn(const ModuleTables* tables, Table ModuleTables::* table,
                                          const typename Table::key_type& key) {
  return tables == nullptr ? nullptr : findOrNull(tables->*table, key);
}

}  // namespace

// The module being worked on is tried first, then the built-in ones, then the dependencies. A name
// without a module finds nothing, so names must be qualified before they are looked up.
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

// Goes from the constructor to its type, which is looked up in the constructor's own module:
// `Just` leads to the entry of `Maybe` beside it. Null also if that entry is not a data type.
const DataType* Environment::findDataTypeOf(const Qualified<ProperName>& constructor) const {
  const ConstructorEntry* entry = findConstructor(constructor);
  const TypeEntry* type = entry == nullptr ? nullptr : findType({constructor.module, entry->typeName});
  return type == nullptr ? nullptr : type->typeKind.as<DataType>();
}

// The module says whose instances to search and need not be the one that declares the class, which
// is given by the qualified name.
const InstanceTable* Environment::findInstances(ModuleName module, const Qualified<ProperName>& className) const {
  return findIn(tablesOf(module), &ModuleTables::typeClassDictionaries, className);
}

// For a class that must exist by now: it returns a reference, so the caller has no null to check.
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
