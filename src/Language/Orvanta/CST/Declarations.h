#pragma once

// The concrete syntax of declarations and of the module.

#include "Language/Orvanta/CST/Expressions.h"
#include "Language/Orvanta/Fixity.h"

namespace orvanta::cst {

/// What follows `data`, `type` or `newtype`.
struct DataHead {
  ProperName name;
  List<TypeVarBinding> typeVars;
  DESCRIBE(DataHead, name, typeVars);
};

struct DataCtor {
  TokenBounds bounds;  ///< from the `=` or `|` before it to its name; in a newtype, to the end of its field
  ProperName name;
  List<Type> fields;
  DESCRIBE(DataCtor, bounds, name, fields);
};

struct ClassFundep {
  List<Located<Ident>> determiners;
  List<Located<Ident>> determined;
  DESCRIBE(ClassFundep, determiners, determined);
};

struct ClassHead {
  List<Constraint> superclasses;
  ProperName name;
  List<TypeVarBinding> typeVars;
  List<ClassFundep> fundeps;
  DESCRIBE(ClassHead, superclasses, name, typeVars, fundeps);
};

struct InstanceHead {
  List<Constraint> context;
  Located<Qualified<ProperName>> className;
  List<Type> types;
  DESCRIBE(InstanceHead, context, className, types);
};

struct Instance {
  TokenBounds bounds;
  InstanceHead head;
  List<Binding> members;
  DESCRIBE(Instance, bounds, head, members);
};

struct DeclData {
  DataHead head;
  List<DataCtor> constructors;
  DESCRIBE(DeclData, head, constructors);
};
struct DeclType {
  DataHead head;
  Type type;
  DESCRIBE(DeclType, head, type);
};
struct DeclNewtype {
  DataHead head;
  DataCtor constructor;
  DESCRIBE(DeclNewtype, head, constructor);
};
struct DeclClass {
  ClassHead head;
  List<Binding> members;
  DESCRIBE(DeclClass, head, members);
};
/// One instance, or several that `else` joins.
struct DeclInstanceChain {
  List<Instance> instances;
  DESCRIBE(DeclInstanceChain, instances);
};
struct DeclDerive {
  bool isNewtype;
  InstanceHead head;
  DESCRIBE(DeclDerive, isNewtype, head);
};
/// A signature, or one clause of a definition.
struct DeclBinding {
  Binding binding;
  DESCRIBE(DeclBinding, binding);
};
struct DeclFixity {
  Either<ValueFixity, TypeFixity> fixity;
  DESCRIBE(DeclFixity, fixity);
};
struct ForeignValue {
  Ident name;
  Type type;
  DESCRIBE(ForeignValue, name, type);
};
struct ForeignData {
  ProperName name;
  Kind kind;
  DESCRIBE(ForeignData, name, kind);
};
struct ForeignKind {
  ProperName name;
  DESCRIBE(ForeignKind, name);
};

struct DeclarationForm : Node<DeclData, DeclType, DeclNewtype, DeclClass, DeclInstanceChain, DeclDerive, DeclBinding,
                              DeclFixity, ForeignValue, ForeignData, ForeignKind> {
  using Node::Node;
};
using Declaration = Located<DeclarationForm>;

/// An item of an import or export list.
struct ListedName {
  TokenBounds bounds;
  Name name;
  std::optional<List<ProperName>> constructors = List<ProperName>();  ///< absent for `T(..)`
  DESCRIBE(ListedName, bounds, name, constructors);
};

/// No names stand for no list: one that is written is never empty.
struct ImportList {
  bool hiding = false;
  List<ListedName> names;
  DESCRIBE(ImportList, hiding, names);
};

struct ImportDecl {
  TokenBounds bounds;
  ModuleName moduleName;
  ImportList importList;
  std::optional<ModuleName> alias;
  DESCRIBE(ImportDecl, bounds, moduleName, importList, alias);
};

struct Module {
  TokenBounds bounds;
  ModuleName name;
  List<ListedName> exports;  ///< empty when there is no export list
  List<ImportDecl> imports;
  List<Declaration> decls;
  DESCRIBE(Module, bounds, name, exports, imports, decls);
};

}  // namespace orvanta::cst
