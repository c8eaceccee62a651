#pragma once

#include <vector>

#include <absl/container/flat_hash_map.h>

#include "Language/Zemtal/CodeGen/Builders.h"

namespace zemtal::codegen {

/// The definitions of a foreign file. Those that the module needs, directly or not, each become one function of the
/// generated module; the others are never looked at.
class ForeignDefinitions {
 public:
  explicit ForeignDefinitions(List<FunDef> definitions);

  /// The function behind a foreign import: the file's last one of that name, whatever its arity.
  std::optional<FunName> use(Symbol name);
  /// Uses that function, if there is one, and lets it keep its name. This comes before any other use.
  void exportDefinition(Symbol name);

  /// The functions that were used and those they reach, with their references to one another adjusted.
  std::vector<FunDef> link();

  /// The function that `use` would choose for each name, in no order.
  std::vector<std::pair<FunName, Lam>> available() const;

 private:
  class Linker;

  struct Definition {
    Lam function;
    std::optional<FunName> linkedName;  // absent until it is used
  };

  FunName use(const FunName& name);
  Symbol helperName(const FunName& name);

  absl::flat_hash_map<FunName, Definition> definitions_;
  absl::flat_hash_map<Symbol, FunName> lastOfName_;
  std::vector<FunName> used_;
  size_t shortenedNames_ = 0;
};

}  // namespace zemtal::codegen
