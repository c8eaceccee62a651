#pragma once

// What the environment records about each sort of name.

#include "Language/Orvanta/Types.h"

namespace orvanta {

enum class DataDeclType { Data, Newtype };

enum class NameKind {
  Private,   ///< generated, or local to an expression
  Public,    ///< declared in the module's source
  External,  ///< a foreign import, or a value of another module
};

/// A member of the binding group being checked is `Undefined` until it may be referred to.
enum class VisibilityState { Undefined, Defined };

struct DataType {
  List<TypeArgument> arguments;
  List<std::pair<ProperName, List<Type>>> constructors;
  DESCRIBE(DataType, arguments, constructors);
};
struct TypeSynonym {};
/// A foreign or a built-in type.
struct ExternData {};
/// A variable that is bound while the kind of a declaration is inferred.
struct LocalTypeVariable {};
/// A variable that a value's annotation brings into scope for its body.
struct ScopedTypeVar {};

/// What a type name stands for.
struct TypeKind : OneOf<DataType, TypeSynonym, ExternData, LocalTypeVariable, ScopedTypeVar> {
  using OneOf::OneOf;
};

struct ValueEntry {
  Type type;
  NameKind nameKind;
  VisibilityState visibility;
};
struct TypeEntry {
  Kind kind;
  TypeKind typeKind;
};
struct ConstructorEntry {
  DataDeclType origin;
  ProperName typeName;
  Type type;
  List<Ident> fields;
};
struct SynonymEntry {
  List<TypeArgument> arguments;
  Type body;
};

}  // namespace orvanta
