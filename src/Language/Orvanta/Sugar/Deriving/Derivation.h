#pragma once

#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Sugar/Deriving/ModuleContext.h"
#include "Language/Orvanta/Supply.h"

namespace orvanta::deriving {

/// One `derive` declaration, for a type of the module itself.
struct Derivation {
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

  // Syntax that is positioned at the declaration.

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

}  // namespace orvanta::deriving
