#pragma once

#include <vector>

#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>

#include "Language/Orvanta/Entries.h"
#include "Language/Orvanta/InstanceTable.h"

namespace orvanta {

/// What one module declares, by unqualified name. The tables have no order: sort whatever is listed from them.
struct ModuleTables {
  absl::flat_hash_map<Ident, ValueEntry> names;
  absl::flat_hash_map<ProperName, TypeEntry> types;
  absl::flat_hash_map<ProperName, ConstructorEntry> dataConstructors;
  absl::flat_hash_map<ProperName, SynonymEntry> typeSynonyms;
  absl::flat_hash_map<Qualified<ProperName>, InstanceTable> typeClassDictionaries;  ///< by their class
  absl::flat_hash_map<ProperName, TypeClassData> typeClasses;
  absl::flat_hash_set<ProperName> kinds;

  void addInstance(const NamedDictionaryInScope& instance) {
    typeClassDictionaries[instance.tcdClassName].add(instance);
  }
};

struct ModuleInterface;

/// The finished modules that one module imports, directly or not. The built-in modules are not among them.
class Dependencies {
 public:
  virtual ~Dependencies() = default;

  /// Null unless `name` is a dependency. This takes constant time.
  virtual const ModuleInterface* find(ModuleName name) const = 0;

  /// Every dependency, in build order. This takes time in step with the whole build, so ordinary modules never ask.
  virtual std::vector<const ModuleInterface*> all() const = 0;
};

/// The declarations that a module can refer to: its own tables in front of those of its dependencies and of the
/// built-in modules. A lookup gives null for what is unknown or unqualified, and its result is good until `own`
/// changes.
class Environment {
 public:
  Environment(ModuleName module, const Dependencies& dependencies) : module_(module), dependencies_(&dependencies) {}

  ModuleName module() const { return module_; }
  const Dependencies& dependencies() const { return *dependencies_; }
  ModuleTables& own() { return own_; }
  const ModuleTables& own() const { return own_; }

  const ModuleTables* tablesOf(std::optional<ModuleName> module) const;

  const ValueEntry* findValue(const Qualified<Ident>& name) const;
  const TypeEntry* findType(const Qualified<ProperName>& name) const;
  const ConstructorEntry* findConstructor(const Qualified<ProperName>& name) const;
  const SynonymEntry* findSynonym(const Qualified<ProperName>& name) const;
  const TypeClassData* findClass(const Qualified<ProperName>& name) const;
  /// The data type that a constructor builds.
  const DataType* findDataTypeOf(const Qualified<ProperName>& constructor) const;
  /// The instances of a class that `module` declares.
  const InstanceTable* findInstances(ModuleName module, const Qualified<ProperName>& className) const;

  /// The entries of a class and of a constructor that are known to exist.
  const TypeClassData& classData(const Qualified<ProperName>& name) const;
  const ConstructorEntry& constructorEntry(const Qualified<ProperName>& name) const;
  bool isNewtypeConstructor(const Qualified<ProperName>& name) const {
    return constructorEntry(name).origin == DataDeclType::Newtype;
  }

 private:
  ModuleName module_;
  const Dependencies* dependencies_;
  ModuleTables own_;
};

}  // namespace orvanta
