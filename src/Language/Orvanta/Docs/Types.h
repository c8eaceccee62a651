#pragma once

// What the documentation says of a module. Several names repeat those of the surface tree. The types, kinds and
// constraints here carry the null annotation throughout.

#include "Language/Orvanta/Entries.h"
#include "Language/Orvanta/Fixity.h"
#include "Language/Orvanta/TypeClasses.h"

namespace orvanta::docs {

/// The names of the class arguments that determine, and of those that they determine.
using NamedDependency = std::pair<List<Symbol>, List<Symbol>>;

/// What an operator stands for: a type, or else a function or a data constructor.
using AliasTarget = Qualified<Either<ProperName, Either<Ident, ProperName>>>;

struct ValueDeclaration {
  static constexpr std::string_view kDeclType = "value";
  Type type;
  DESCRIBE(ValueDeclaration, type);
};
struct DataDeclaration {
  static constexpr std::string_view kDeclType = "data";
  DataDeclType dataDeclType;
  List<TypeArgument> typeArguments;
  DESCRIBE(DataDeclaration, dataDeclType, typeArguments);
};
/// A foreign or a built-in type.
struct ExternDataDeclaration {
  static constexpr std::string_view kDeclType = "externData";
  Kind kind;
  DESCRIBE(ExternDataDeclaration, kind);
};
struct TypeSynonymDeclaration {
  static constexpr std::string_view kDeclType = "typeSynonym";
  List<TypeArgument> arguments;
  Type type;
  DESCRIBE(TypeSynonymDeclaration, arguments, type);
};
struct TypeClassDeclaration {
  static constexpr std::string_view kDeclType = "typeClass";
  List<TypeArgument> arguments;
  List<Constraint> superclasses;
  List<NamedDependency> fundeps;
  DESCRIBE(TypeClassDeclaration, arguments, superclasses, fundeps);
};
/// An operator.
struct AliasDeclaration {
  static constexpr std::string_view kDeclType = "alias";
  Fixity fixity;
  AliasTarget alias;
  DESCRIBE(AliasDeclaration, fixity, alias);
};
/// A foreign or a built-in kind.
struct ExternKindDeclaration {
  static constexpr std::string_view kDeclType = "kind";
};

struct DeclarationInfo : OneOf<ValueDeclaration, DataDeclaration, ExternDataDeclaration, TypeSynonymDeclaration,
                               TypeClassDeclaration, AliasDeclaration, ExternKindDeclaration> {
  using OneOf::OneOf;
};

struct ChildInstance {
  static constexpr std::string_view kDeclType = "instance";
  List<Constraint> dependencies;
  Type type;  ///< the class, applied to the types of the instance
  DESCRIBE(ChildInstance, dependencies, type);
};
struct ChildDataConstructor {
  static constexpr std::string_view kDeclType = "dataConstructor";
  List<Type> arguments;
  DESCRIBE(ChildDataConstructor, arguments);
};
struct ChildTypeClassMember {
  static constexpr std::string_view kDeclType = "typeClassMember";
  Type type;
  DESCRIBE(ChildTypeClassMember, type);
};

struct ChildDeclarationInfo : OneOf<ChildInstance, ChildDataConstructor, ChildTypeClassMember> {
  using OneOf::OneOf;
};

/// What is listed under a type or a class.
struct ChildDeclaration {
  Symbol title;
  std::optional<Symbol> comments;
  std::optional<SourceSpan> sourceSpan;  ///< absent for a data constructor
  ChildDeclarationInfo info;
  DESCRIBE(ChildDeclaration, title, comments, sourceSpan, info);
};

struct Declaration {
  Symbol title;  ///< the unqualified name; `(+)` or `type (+)` for an operator
  std::optional<Symbol> comments;
  std::optional<SourceSpan> sourceSpan;  ///< absent in the built-in modules
  List<ChildDeclaration> children;       ///< constructors or members, then instances
  DeclarationInfo info;
  DESCRIBE(Declaration, title, comments, sourceSpan, children, info);
};

/// An item, with the package that it comes from if it names one.
template <class T>
struct InPackage {
  std::optional<Symbol> package;
  T item;
  DESCRIBE(InPackage, package, item);
};

/// The declarations that a module passes on from one other module.
struct ReExport {
  InPackage<ModuleName> moduleName;
  List<Declaration> declarations;
  DESCRIBE(ReExport, moduleName, declarations);
};

struct Module {
  ModuleName name;
  std::optional<Symbol> comments;
  List<Declaration> declarations;
  List<ReExport> reExports;  ///< part of the format, but the compiler leaves it empty
  DESCRIBE(Module, name, comments, declarations, reExports);
};

// These give a value as the documentation holds it, with every annotation inside it null.
inline Type eraseAnnotations(Type type) { return reannotate(type, NullSourceAnn); }
inline Kind eraseAnnotations(Kind kind) { return reannotate(kind, NullSourceAnn); }
List<Constraint> eraseAnnotations(List<Constraint> constraints);
List<TypeArgument> eraseAnnotations(List<TypeArgument> arguments);

/// Replaces each position in the dependencies by the name of the argument that stands there.
List<NamedDependency> convertFundepsToStrings(List<TypeArgument> arguments, List<FunctionalDependency> dependencies);

/// The information on a class, declared or built in.
TypeClassDeclaration classInfo(List<TypeArgument> arguments, List<Constraint> superclasses,
                               List<FunctionalDependency> dependencies);

}  // namespace orvanta::docs
