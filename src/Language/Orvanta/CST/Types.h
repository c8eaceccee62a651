#pragma once

// The concrete syntax of kinds and types, and the shapes that the whole concrete tree is made of.

#include "Language/Orvanta/CST/Token.h"
#include "Support/FunctionRef.h"

namespace orvanta::cst {

/// A piece of syntax and the tokens that bound it. Layout tokens bound nothing, and neither do the parentheses of a
/// pair type.
template <class T>
struct Located {
  TokenBounds bounds;
  T value;
  DESCRIBE(Located, bounds, value);
};

/// A link of an operator chain. Chains nest to the left, whatever their operators.
template <class Operand>
struct OperatorLink {
  Operand left;
  Located<Qualified<OpName>> op;
  Operand right;
  DESCRIBE(OperatorLink, left, op, right);
};

struct KindName;
struct KindArr;
struct KindRow;
struct KindParens;
struct KindForm : Node<KindName, KindArr, KindRow, KindParens> {
  using Node::Node;
};
using Kind = Located<KindForm>;

struct KindName {
  Qualified<ProperName> name;
  DESCRIBE(KindName, name);
};
struct KindArr {
  Kind argument;
  Kind result;
  DESCRIBE(KindArr, argument, result);
};
/// `# element`
struct KindRow {
  Kind element;
  DESCRIBE(KindRow, element);
};
struct KindParens {
  Kind kind;
  DESCRIBE(KindParens, kind);
};

struct TypeForm;
using Type = Located<TypeForm>;

struct TypeVar;
struct TypeConstructor;
struct TypeWildcard;
struct TypeHole;
struct TypeString;
struct TypeRow;
struct TypeRecord;
struct TypeForall;
struct TypeKinded;
struct TypeApp;
using TypeOp = OperatorLink<Type>;
struct TypeOpName;
struct TypeArr;
struct TypeTuple;
struct TypeArrName;
struct TypeConstrained;
struct TypeParens;
struct TypeForm
    : Node<TypeVar, TypeConstructor, TypeWildcard, TypeHole, TypeString, TypeRow, TypeRecord, TypeForall, TypeKinded,
           TypeApp, TypeOp, TypeOpName, TypeArr, TypeTuple, TypeArrName, TypeConstrained, TypeParens> {
  using Node::Node;
};

/// `a`, or `(a :: kind)`
struct TypeVarBinding {
  Located<Ident> name;
  std::optional<Kind> kind;
  DESCRIBE(TypeVarBinding, name, kind);
};

/// Its bounds leave out any parentheses around it.
struct Constraint {
  TokenBounds bounds;
  Qualified<ProperName> className;
  List<Type> arguments;
  DESCRIBE(Constraint, bounds, className, arguments);
};

struct RowEntry {
  TokenBounds bounds;
  OVString label;
  Type type;
  DESCRIBE(RowEntry, bounds, label, type);
};

struct Row {
  List<RowEntry> rowLabels;
  std::optional<Type> rowTail;
  DESCRIBE(Row, rowLabels, rowTail);
};

struct TypeVar {
  Ident name;
  DESCRIBE(TypeVar, name);
};
struct TypeConstructor {
  Qualified<ProperName> name;
  DESCRIBE(TypeConstructor, name);
};
struct TypeWildcard {};
struct TypeHole {
  Symbol name;
  DESCRIBE(TypeHole, name);
};
struct TypeString {
  OVString value;
  DESCRIBE(TypeString, value);
};
struct TypeRow {
  Row row;
  DESCRIBE(TypeRow, row);
};
struct TypeRecord {
  Row row;
  DESCRIBE(TypeRecord, row);
};
struct TypeForall {
  List<TypeVarBinding> variables;
  Type body;
  DESCRIBE(TypeForall, variables, body);
};
struct TypeKinded {
  Type type;
  Kind kind;
  DESCRIBE(TypeKinded, type, kind);
};
struct TypeApp {
  Type function;
  Type argument;
  DESCRIBE(TypeApp, function, argument);
};
/// An operator in parentheses.
struct TypeOpName {
  Qualified<OpName> name;
  DESCRIBE(TypeOpName, name);
};
struct TypeArr {
  Type argument;
  TokenRef arrow;
  Type result;
  DESCRIBE(TypeArr, argument, arrow, result);
};
struct TypeTuple {
  Type first;
  Type second;
  DESCRIBE(TypeTuple, first, second);
};
/// `(->)`
struct TypeArrName {};
struct TypeConstrained {
  Constraint constraint;
  Type body;
  DESCRIBE(TypeConstrained, constraint, body);
};
struct TypeParens {
  Type type;
  DESCRIBE(TypeParens, type);
};

/// Visits every node, each before its parts. The arguments of a constraint are visited, but not their parts.
void everythingOnTypes(const Type& type, FunctionRef<void(const Type&)> visit);

}  // namespace orvanta::cst
