#pragma once

#include <optional>

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Environment.h"

namespace orvanta::deriving {

/// What deriving must know of a module, whose declarations have yet to be checked.
class ModuleContext {
 public:
  ModuleContext(const Dependencies& dependencies, const Module& module);

  ModuleName name() const { return module_.name; }
  const DataDeclaration* findData(ProperName name) const;
  const TypeClassData* findClass(const Qualified<ProperName>& name) const { return environment_.findClass(name); }
  /// Whether the module has an instance of the class whose last type is `type`, applied to variables only.
  bool hasInstance(const Qualified<ProperName>& className, const Qualified<ProperName>& type) const {
    return instanceHeads_.contains({className, type});
  }

  Result<Type> expandSynonyms(Type type);

 private:
  const Module& module_;
  Environment environment_;
  absl::flat_hash_map<ProperName, const DataDeclaration*> data_;
  absl::flat_hash_set<std::pair<Qualified<ProperName>, Qualified<ProperName>>> instanceHeads_;
  bool synonymCyclesRuledOut_ = false;
};

/// The constructor of the last of the types, if nothing but variables is applied to it.
std::optional<Qualified<ProperName>> lastTypeConstructorName(List<Type> types);

}  // namespace orvanta::deriving
