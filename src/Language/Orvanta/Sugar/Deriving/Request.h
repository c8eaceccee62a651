#pragma once

#include "Language/Orvanta/AST/Declarations.h"
#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Supply.h"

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

/// One `derive` declaration, for a type of the module itself.
struct Request {
  Supply& supply;
  ModuleContext& module;
  const TypeInstanceDeclaration& instance;
  ProperName typeName;
  List<Type> typeArguments;  ///< what the instance applies that type to

  SourceSpan span() const { return instance.ann.span; }

  Result<const DataDeclaration*> findDataDeclaration() const;
  Result<List<Type>> expandFieldTypes(const DataConstructorDeclaration& constructor) const;
  /// Succeeds if the instance leaves its second type for deriving to fill in.
  Result<> requireWildcardType() const;

  /// A fresh variable for each field of the constructor.
  List<Ident> freshFields(Symbol name, const DataConstructorDeclaration& constructor) const;
  Qualified<ProperName> nameOf(const DataConstructorDeclaration& constructor) const {
    return qualified(module.name(), constructor.dataCtorName);
  }

  // Syntax that is positioned at the request.

  Expr variable(Ident name) const { return localVar(span(), name); }
  /// A value of a library module, which need not be imported.
  Expr library(ModuleName library, Symbol name) const { return Var{span(), {library, Ident(name)}}; }
  Expr construct(const Qualified<ProperName>& constructor, List<Expr> arguments = {}) const {
    return applyTo(Constructor{span(), constructor}, arguments);
  }
  Binder pattern(const Qualified<ProperName>& constructor, List<Binder> arguments = {}) const {
    return ConstructorBinder{span(), constructor, arguments};
  }
  List<Binder> binders(List<Ident> names) const {
    return names.map([&](Ident name) -> Binder { return VarBinder{span(), name}; });
  }
};

inline Declaration member(SourceSpan span, Symbol name, Expr value) {
  return valueDeclaration({span}, Ident(name), NameKind::Public, value);
}

/// `\parameter -> case parameter of alternatives`
inline Expr caseLambda(SourceSpan span, Ident parameter, List<CaseAlternative> alternatives) {
  return lambda(span, parameter, Case{{localVar(span, parameter)}, alternatives});
}

}  // namespace orvanta::deriving
