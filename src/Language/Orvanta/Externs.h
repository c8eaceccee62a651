/*
 * Defines the interface that a checked module leaves for others: a header with version and name,
 * its exports and imports, the operator fixities and the declarations behind the exported names.
 * ExternsFile holds it all, and ExternsDeclaration is the choice among the ED records. The structs
 * have no behaviour of their own; each repeats its fields in DESCRIBE, in the order in which they
 * are declared.
 */
#pragma once

#include "Language/Orvanta/Entries.h"
#include "Language/Orvanta/Fixity.h"
#include "Language/Orvanta/References.h"
#include "Language/Orvanta/TypeClasses.h"

namespace orvanta {

struct ExternsImport {
  ModuleName eiModule;
  ImportDeclarationType eiImportType;
  // The qualifier of the import, as in `import M as N`; empty if there is none.
  std::optional<ModuleName> eiImportedAs;
  DESCRIBE(ExternsImport, eiModule, eiImportType, eiImportedAs);
};
struct ExternsFixity {
  Associativity efAssociativity;
  Integer efPrecedence;
  OpName efOperator;
  // Qualified, as the operator may stand for something that another module defines, and either a
  // function or a constructor.
  ValueAlias efAlias;
  DESCRIBE(ExternsFixity, efAssociativity, efPrecedence, efOperator, efAlias);
};
struct ExternsTypeFixity {
  Associativity efTypeAssociativity;
  Integer efTypePrecedence;
  OpName efTypeOperator;
  Qualified<ProperName> efTypeAlias;
  DESCRIBE(ExternsTypeFixity, efTypeAssociativity, efTypePrecedence, efTypeOperator, efTypeAlias);
};

// Written for exported types and also for classes, whose dictionaries have a type of the same
// name.
struct EDType {
  ProperName edTypeName;
  Kind edTypeKind;
  // Tells how the type came about, for instance as data, as a synonym or as a foreign type,
  // whereas edTypeKind is the kind that it has.
  TypeKind edTypeDeclarationKind;
  DESCRIBE(EDType, edTypeName, edTypeKind, edTypeDeclarationKind);
};
// Comes right after the EDType of the same name. For a class, the arguments are those of the
// class.
struct EDTypeSynonym {
  ProperName edTypeSynonymName;
  List<TypeArgument> edTypeSynonymArguments;
  Type edTypeSynonymType;
  DESCRIBE(EDTypeSynonym, edTypeSynonymName, edTypeSynonymArguments, edTypeSynonymType);
};
struct EDDataConstructor {
  ProperName edDataCtorName;
  DataDeclType edDataCtorOrigin;
  // The type that this constructor builds. It is unqualified, since both belong to the module of
  // the interface.
  ProperName edDataCtorTypeCtor;
  Type edDataCtorType;
  List<Ident> edDataCtorFields;
  DESCRIBE(EDDataConstructor, edDataCtorName, edDataCtorOrigin, edDataCtorTypeCtor, edDataCtorType, edDataCtorFields);
};
struct EDValue {
  Ident edValueName;
  Type edValueType;
  DESCRIBE(EDValue, edValueName, edValueType);
};
// The last of three records for an exported class, after its EDType and EDTypeSynonym.
struct EDClass {
  ProperName edClassName;
  List<TypeArgument> edClassTypeArguments;
  List<std::pair<Ident, Type>> edClassMembers;
  // The superclasses of the class.
  List<Constraint> edClassConstraints;
  List<FunctionalDependency> edFunctionalDependencies;
  bool edIsEmpty;
  DESCRIBE(EDClass, edClassName, edClassTypeArguments, edClassMembers, edClassConstraints, edFunctionalDependencies,
           edIsEmpty);
};
struct EDInstance {
  // Qualified because an instance may belong to a class from another module.
  Qualified<ProperName> edInstanceClassName;
  Ident edInstanceName;
  List<Type> edInstanceTypes;
  // Copied from the dictionary as it is, so an absent list stays distinct from an empty one.
  std::optional<List<Constraint>> edInstanceConstraints;
  List<Qualified<Ident>> edInstanceChain;
  // The position of this instance within edInstanceChain, where the order of the members matters.
  Integer edInstanceChainIndex;
  DESCRIBE(EDInstance, edInstanceClassName, edInstanceName, edInstanceTypes, edInstanceConstraints, edInstanceChain,
           edInstanceChainIndex);
};
struct EDKind {
  ProperName edKindName;
  DESCRIBE(EDKind, edKindName);
};

/// A declaration behind an exported name.
struct ExternsDeclaration : Node<EDType, EDTypeSynonym, EDDataConstructor, EDValue, EDClass, EDInstance, EDKind> {
  using Node::Node;
};

/// What other modules may know of a module, as plain data.
struct ExternsFile {
  // Filled from kOrvantaVersion when the interface is made, so a reader can tell which front end
  // wrote it.
  Symbol efVersion;
  ModuleName efModuleName;
  // The full export list, re-exports included, although those have no record in efDeclarations.
  List<DeclarationRef> efExports;
  List<ExternsImport> efImports;
  List<ExternsFixity> efFixities;
  List<ExternsTypeFixity> efTypeFixities;
  List<ExternsDeclaration> efDeclarations;
  SourceSpan efSourceSpan;
  DESCRIBE(ExternsFile, efVersion, efModuleName, efExports, efImports, efFixities, efTypeFixities, efDeclarations,
           efSourceSpan);
};

/// The version of the front end, which every interface carries.
inline constexpr std::string_view kOrvantaVersion = "0.13.6";

// Forward declarations are enough for the references below, and they spare users of this header
// the syntax tree.
struct Module;
struct ModuleTables;

/// The interface of a checked module, whose own declarations are in `tables`.
ExternsFile moduleToExternsFile(const Module& module, const ModuleTables& tables);

}  // namespace orvanta
