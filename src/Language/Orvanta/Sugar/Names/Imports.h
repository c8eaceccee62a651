#pragma once

#include <vector>

#include <absl/container/flat_hash_map.h>
#include <absl/container/flat_hash_set.h>
#include <absl/container/inlined_vector.h>

#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Exports.h"

namespace orvanta {

enum class ImportProvenance { FromImplicit, FromExplicit, Local };

/// An import declaration, or the module's own declarations, which are in scope as if it imported itself.
struct Import {
  SourceSpan span;
  ModuleName module;
  ImportDeclarationType type;
  std::optional<ModuleName> qualifier;
  ImportProvenance provenance;
  const Exports* exports;
};

/// One way in which a name came into scope.
struct ImportRecord {
  const Import* import;
  const Export* entry;
};

/// All the ways for one name as it is written, that of the latest import first.
using ImportRecords = absl::InlinedVector<ImportRecord, 2>;

/// The first of the records that came through an import of `module`. There must be one.
ImportRecord recordThrough(ModuleName module, const ImportRecords& records);

/// What a module can refer to. A module uses little of what it imports openly, so such names are not copied: they are
/// looked up in the exporter's own table.
class Imports {
 public:
  /// The lists of `imports` must name only what is exported.
  explicit Imports(List<Import> imports);

  /// By module name, and for one module as they were written.
  List<Import> all() const { return imports_; }
  List<Import> of(ModuleName module) const;

  ImportRecords recordsOf(const Qualified<Name>& written) const;

  /// The names that are in scope under the qualifier, in the order of `listedBefore`.
  std::vector<Name> namesUnder(ModuleName qualifier) const;
  /// Likewise the unqualified names that came through an import of `module`.
  std::vector<Name> namesThrough(ModuleName module) const;

  bool hasQualifier(ModuleName qualifier) const { return scopes_.contains(qualifier); }
  bool importsUnqualified(ModuleName module) const;

 private:
  struct OpenImport {
    const Import* import;
    absl::flat_hash_set<Name> hidden;
  };
  struct Scope {
    std::vector<const Import*> imports;
    std::vector<OpenImport> searched;
    absl::flat_hash_map<Name, ImportRecords> copied;
  };

  List<Import> imports_;
  absl::flat_hash_map<ModuleName, Scope> scopes_;  // by qualifier; the empty name stands for none
};

/// Finds the imported modules and checks the import lists. The result refers to `own`, the module's declarations.
Result<Imports> resolveImports(const Dependencies& dependencies, const Module& module, const Exports& own);

}  // namespace orvanta
