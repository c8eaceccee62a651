#pragma once

#include <vector>

#include "Language/Orvanta/SourcePos.h"

namespace orvanta {

struct TypeRef;
struct TypeOpRef;
struct ValueRef;
struct ValueOpRef;
struct TypeClassRef;
struct TypeInstanceRef;
struct ModuleRef;
struct KindRef;
struct ReExportRef;

/// An item of an import or export list. Equality ignores spans.
struct DeclarationRef
    : Node<TypeRef, TypeOpRef, ValueRef, ValueOpRef, TypeClassRef, TypeInstanceRef, ModuleRef, KindRef, ReExportRef> {
  using Node::Node;

  bool operator==(const DeclarationRef& other) const;
};

struct ExportSource {
  std::optional<ModuleName> exportSourceImportedFrom;  ///< absent when the exporting module defines the name
  ModuleName exportSourceDefinedIn;
  DESCRIBE(ExportSource, exportSourceImportedFrom, exportSourceDefinedIn);

  auto operator<=>(const ExportSource&) const = default;
};

struct TypeRef {
  SourceSpan span;
  ProperName name;
  std::optional<List<ProperName>> constructors;  ///< absent for `T(..)`
  DESCRIBE(TypeRef, span, name, constructors);
};
struct TypeOpRef {
  SourceSpan span;
  OpName name;
  DESCRIBE(TypeOpRef, span, name);
};
struct ValueRef {
  SourceSpan span;
  Ident name;
  DESCRIBE(ValueRef, span, name);
};
struct ValueOpRef {
  SourceSpan span;
  OpName name;
  DESCRIBE(ValueOpRef, span, name);
};
struct TypeClassRef {
  SourceSpan span;
  ProperName name;
  DESCRIBE(TypeClassRef, span, name);
};
struct TypeInstanceRef {
  SourceSpan span;
  Ident name;
  DESCRIBE(TypeInstanceRef, span, name);
};
struct ModuleRef {
  SourceSpan span;
  ModuleName name;
  DESCRIBE(ModuleRef, span, name);
};
struct KindRef {
  SourceSpan span;
  ProperName name;
  DESCRIBE(KindRef, span, name);
};
/// An export that comes from another module.
struct ReExportRef {
  SourceSpan span;
  ExportSource source;
  DeclarationRef ref;
  DESCRIBE(ReExportRef, span, source, ref);
};

struct Implicit {};
struct Explicit {
  List<DeclarationRef> refs;
  DESCRIBE(Explicit, refs);
};
struct Hiding {
  List<DeclarationRef> refs;
  DESCRIBE(Hiding, refs);
};

/// Which of a module's exports an import takes.
struct ImportDeclarationType : OneOf<Implicit, Explicit, Hiding> {
  using OneOf::OneOf;

  bool operator==(const ImportDeclarationType& other) const;
};

SourceSpan declRefSourceSpan(DeclarationRef ref);

/// The name that is referred to, looking through re-exports.
Name declRefName(DeclarationRef ref);

/// The items that an import takes or hides.
List<DeclarationRef> listedRefs(const ImportDeclarationType& type);

/// The item that stands for `name` in a list. Only a type takes the constructors; a data constructor has no item.
DeclarationRef refTo(SourceSpan span, const Name& name, std::optional<List<ProperName>> constructors);

/// Each name that is listed again, then each constructor that is listed again within one item. Kinds do not count.
std::vector<Name> duplicateRefs(List<DeclarationRef> refs);

/// The order in which references are listed for the user: classes, type operators, types, values, operators, kinds,
/// each by name. It calls equivalent some references that are not equal.
std::weak_ordering compDecRef(DeclarationRef a, DeclarationRef b);

}  // namespace orvanta
