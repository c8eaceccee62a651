#pragma once

#include <vector>

#include <absl/container/flat_hash_map.h>

#include "Language/Zemtal/CodeGen/Builders.h"

namespace zemtal::codegen {

/// The definitions of a foreign file. Those that the module needs, directly or not, each become one function of the
/// generated module; the others are never looked at.
class ForeignDefinitions {
 public:
  /// The definitions of a name in the order in which the file has them, when there are several and the file exports
  /// other than exactly one of them.
  struct Ambiguity {
    std::vector<FunName> definitions;
    bool manyExported;  ///< else none is
  };

  ForeignDefinitions(List<FunDef> definitions, List<FunName> exports);

  /// The function behind a foreign import: the file's one of that name, whatever its arity, or of several at different
  /// arities the one that the file exports. Where that is none or more than one of them, it notes the ambiguity and
  /// names one of them, unused: the module is not to be emitted then.
  std::optional<FunName> use(Symbol name);
  /// Uses that function, if there is one, and lets it keep its name. This comes before any other use.
  void exportDefinition(Symbol name);

  /// The functions that were used and those they reach, with their references to one another adjusted.
  std::vector<FunDef> link();

  /// The function that `use` would choose for each name, in no order.
  std::vector<std::pair<FunName, Lam>> available() const;

  /// The first name that `use`, `exportDefinition` or `link` needed and found ambiguous.
  const std::optional<Ambiguity>& ambiguity() const { return ambiguity_; }

 private:
  class Linker;

  struct Definition {
    Lam function;
    std::optional<FunName> linkedName;  // absent until it is used
  };

  FunName use(const FunName& name);
  Symbol helperName(const FunName& name);
  /// The definition that `name` alone stands for, if the file singles one out. Notes an ambiguity.
  std::optional<FunName> chosen(Symbol name);

  absl::flat_hash_map<FunName, Definition> definitions_;
  absl::flat_hash_map<Symbol, FunName> chosen_;
  absl::flat_hash_map<Symbol, Ambiguity> ambiguous_;
  std::optional<Ambiguity> ambiguity_;
  std::vector<FunName> used_;
  size_t shortenedNames_ = 0;
};

}  // namespace zemtal::codegen
