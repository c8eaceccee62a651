#pragma once

#include "Language/Orvanta/AST/Expressions.h"
#include "Language/Orvanta/Entries.h"
#include "Language/Orvanta/Fixity.h"
#include "Language/Orvanta/References.h"

namespace orvanta {

struct DataDeclaration;
struct DataBindingGroupDeclaration;
struct TypeSynonymDeclaration;
struct TypeDeclaration;
struct ValueDeclaration;
struct BoundValueDeclaration;
struct BindingGroupDeclaration;
struct ExternDeclaration;
struct ExternDataDeclaration;
struct ExternKindDeclaration;
struct FixityDeclaration;
struct ImportDeclaration;
struct TypeClassDeclaration;
struct TypeInstanceDeclaration;

struct Declaration
    : Node<DataDeclaration, DataBindingGroupDeclaration, TypeSynonymDeclaration, TypeDeclaration, ValueDeclaration,
           BoundValueDeclaration, BindingGroupDeclaration, ExternDeclaration, ExternDataDeclaration,
           ExternKindDeclaration, FixityDeclaration, ImportDeclaration, TypeClassDeclaration, TypeInstanceDeclaration> {
  using Node::Node;
};

struct DataConstructorDeclaration {
  SourceAnn dataCtorAnn;
  ProperName dataCtorName;
  List<std::pair<Ident, Type>> dataCtorFields;  ///< their names are generated
  DESCRIBE(DataConstructorDeclaration, dataCtorAnn, dataCtorName, dataCtorFields);
};

/// A member of a binding group.
struct Binding {
  SourceAnn ann;
  Ident name;
  NameKind nameKind;
  Expr expr;
  DESCRIBE(Binding, ann, name, nameKind, expr);
};

struct DerivedInstance {};
struct NewtypeInstance {};
/// What deriving makes of a `NewtypeInstance`. No traversal enters it.
struct NewtypeInstanceWithDictionary {
  Expr dictionary;
  DESCRIBE(NewtypeInstanceWithDictionary, dictionary);
};
struct ExplicitInstance {
  List<Declaration> members;
  DESCRIBE(ExplicitInstance, members);
};
struct TypeInstanceBody : OneOf<DerivedInstance, NewtypeInstance, NewtypeInstanceWithDictionary, ExplicitInstance> {
  using OneOf::OneOf;
};

struct DataDeclaration {
  SourceAnn ann;
  DataDeclType declType;
  ProperName name;
  List<TypeArgument> arguments;
  List<DataConstructorDeclaration> constructors;
  DESCRIBE(DataDeclaration, ann, declType, name, arguments, constructors);
};
/// Type-level declarations that depend on one another.
struct DataBindingGroupDeclaration {
  List<Declaration> members;  ///< never empty
  DESCRIBE(DataBindingGroupDeclaration, members);
};
struct TypeSynonymDeclaration {
  SourceAnn ann;
  ProperName name;
  List<TypeArgument> arguments;
  Type type;
  DESCRIBE(TypeSynonymDeclaration, ann, name, arguments, type);
};
/// The signature of a value.
struct TypeDeclaration {
  SourceAnn tydeclSourceAnn;
  Ident tydeclIdent;
  Type tydeclType;
  DESCRIBE(TypeDeclaration, tydeclSourceAnn, tydeclIdent, tydeclType);
};
/// One clause of a definition, until the clauses are merged.
struct ValueDeclaration {
  SourceAnn valdeclSourceAnn;
  Ident valdeclIdent;
  NameKind valdeclName;
  List<Binder> valdeclBinders;
  List<GuardedExpr> valdeclExpression;
  DESCRIBE(ValueDeclaration, valdeclSourceAnn, valdeclIdent, valdeclName, valdeclBinders, valdeclExpression);
};
/// A pattern binding in a `let` or `where`.
struct BoundValueDeclaration {
  SourceAnn ann;
  Binder binder;
  Expr expr;
  DESCRIBE(BoundValueDeclaration, ann, binder, expr);
};
/// Values that depend on one another.
struct BindingGroupDeclaration {
  List<Binding> bindings;  ///< never empty
  DESCRIBE(BindingGroupDeclaration, bindings);
};
struct ExternDeclaration {
  SourceAnn ann;
  Ident name;
  Type type;
  DESCRIBE(ExternDeclaration, ann, name, type);
};
struct ExternDataDeclaration {
  SourceAnn ann;
  ProperName name;
  Kind kind;
  DESCRIBE(ExternDataDeclaration, ann, name, kind);
};
struct ExternKindDeclaration {
  SourceAnn ann;
  ProperName name;
  DESCRIBE(ExternKindDeclaration, ann, name);
};
struct FixityDeclaration {
  SourceAnn ann;
  Either<ValueFixity, TypeFixity> fixity;
  DESCRIBE(FixityDeclaration, ann, fixity);
};
struct ImportDeclaration {
  SourceAnn ann;
  ModuleName module;
  ImportDeclarationType importType;
  std::optional<ModuleName> qualifier;
  DESCRIBE(ImportDeclaration, ann, module, importType, qualifier);
};
struct TypeClassDeclaration {
  SourceAnn ann;
  ProperName name;
  List<TypeArgument> arguments;
  List<Constraint> superclasses;
  List<FunctionalDependency> dependencies;
  List<Declaration> members;
  DESCRIBE(TypeClassDeclaration, ann, name, arguments, superclasses, dependencies, members);
};
struct TypeInstanceDeclaration {
  SourceAnn ann;
  List<Ident> chain;  ///< the instances of its `else` chain
  Integer chainIndex;
  Ident name;
  List<Constraint> constraints;
  Qualified<ProperName> className;
  List<Type> types;
  TypeInstanceBody body;
  DESCRIBE(TypeInstanceDeclaration, ann, chain, chainIndex, name, constraints, className, types, body);
};

struct Module {
  SourceSpan span;
  List<Comment> comments;
  ModuleName name;
  List<Declaration> declarations;
  std::optional<List<DeclarationRef>> exports;  ///< absent for everything, until name resolution spells that out
  DESCRIBE(Module, span, comments, name, declarations, exports);
};

/// A definition without parameters or guards.
inline Declaration valueDeclaration(const SourceAnn& ann, Ident name, NameKind kind, Expr expr) {
  return ValueDeclaration{ann, name, kind, {}, unguarded(expr)};
}

/// The expression of a value whose clauses have been merged.
Expr definitionOf(const ValueDeclaration& value);

/// Rewrites the member list of an instance that has one. Any other declaration stays as it is.
Result<Declaration> mapInstanceMembers(Declaration declaration,
                                       FunctionRef<Result<List<Declaration>>(List<Declaration>)> rewrite);

/// A group has the annotation of its first member.
SourceAnn declSourceAnn(Declaration declaration);
inline SourceSpan declSourceSpan(Declaration declaration) { return declSourceAnn(declaration).span; }

/// The name under which the declaration can be exported, if it has one.
std::optional<Name> declaredName(Declaration declaration);

inline bool isDataDecl(Declaration declaration) { return declaration.is<DataDeclaration, TypeSynonymDeclaration>(); }

/// Whether the type has one constructor with one field.
inline bool hasNewtypeShape(const DataDeclaration& data) {
  return data.constructors.size() == 1 && data.constructors[0].dataCtorFields.size() == 1;
}

/// The names and declared types of the members of a class.
List<std::pair<Ident, Type>> classMemberSignatures(const TypeClassDeclaration& typeClass);
TypeClassData declaredClassData(const TypeClassDeclaration& typeClass, bool isEmpty);

/// The declarations with each data binding group replaced by its members.
List<Declaration> flattenDecls(List<Declaration> declarations);

/// Puts an open import of `imported` first, unless the module has one. Without an alias, any import of it counts.
Module addDefaultImport(Module module, ModuleName imported, std::optional<ModuleName> alias);

/// Adds the implicit imports of `Prim`, open and as `Prim`.
Module importPrim(const Module& module);

}  // namespace orvanta
