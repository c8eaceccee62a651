#pragma once

#include <absl/container/flat_hash_map.h>

#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Externs.h"

namespace orvanta {

struct Export {
  ExportSource source;
  List<ProperName> constructors;  ///< of a type: those that are exported with it
  ProperName type;                ///< of a data constructor: the type that it builds

  ModuleName definedIn() const { return source.exportSourceDefinedIn; }
};

/// What a module offers to its importers, in all namespaces. The table has no order: sort whatever is listed from it.
struct Exports {
  absl::flat_hash_map<Name, Export> names;

  /// Null if the name is not exported. The result is good until the table changes.
  const Export* find(const Name& name) const;
  bool hasConstructor(ProperName type, ProperName constructor) const;

  /// Adds a name that is neither a type nor a data constructor, unless it is there.
  void add(const Name& name, const ExportSource& source);
  /// Adds a type and its constructors, these in front of any that it has already.
  void addType(ProperName type, List<ProperName> constructors, const ExportSource& source);
};

/// What a finished module offers. The result shares the lists of `externs`.
Exports externsEnv(const ExternsFile& externs);

/// The exports of a built-in module or of a dependency; null for any other module.
const Exports* findExports(const Dependencies& dependencies, ModuleName module);

/// The place of a name's namespace in the order in which exports are checked and listed.
int namespaceRank(const Name& name);
/// By namespace, then by name.
bool listedBefore(const Name& a, const Name& b);

}  // namespace orvanta
