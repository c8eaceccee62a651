#pragma once

// The tree of a random program. It shares nothing with the compiler's trees, so that the two cannot share a fault.

#include <optional>

#include "Values.h"

namespace programs {

struct Name {
  Symbol module;  ///< empty for a local
  Symbol text;

  bool isConstructor() const { return text.view().front() >= 'A' && text.view().front() <= 'Z'; }
  auto operator<=>(const Name&) const = default;
};

struct Operator {
  enum Associativity { Left, Right, None };
  Symbol symbol;
  Associativity associativity;
  size_t precedence;
};

struct Literal {
  Symbol spelling;
  Value value;
};

// ---------------------------------------------------------------------------------------------------------------------
// Patterns

struct Wildcard {};
struct Named;
struct Destructure;
struct TypedPattern;
struct Pattern : Node<Wildcard, Named, Literal, Destructure, TypedPattern> {
  using Node::Node;
};

/// `name@pattern`, or a plain variable if that is a wildcard.
struct Named {
  Symbol name;
  Pattern pattern = Wildcard{};
};

struct Destructure {
  Shape shape;
  List<Pattern> parts;
  std::optional<Operator> infix;
};

struct TypedPattern {
  Pattern pattern;
  Type type;
};

// ---------------------------------------------------------------------------------------------------------------------
// Expressions

struct Reference;
struct Apply;
struct Construct;
struct Access;
struct Update;
struct Lambda;
struct Section;
struct If;
struct Case;
struct Let;
struct LetPattern;
struct Do;
struct Typed;
struct Expr : Node<Literal, Reference, Apply, Construct, Access, Update, Lambda, Section, If, Case, Let, LetPattern, Do,
                   Typed> {
  using Node::Node;
};

/// `pattern <- expr`, or without a pattern a condition.
struct Guard {
  std::optional<Pattern> pattern;
  Expr expr;
};

struct Branch {
  List<Guard> guards;
  Expr body;
};

struct Clause {
  List<Pattern> patterns;
  List<Branch> branches;
};

struct Definition {
  Symbol name;
  Scheme scheme;
  bool hasSignature;
  List<Clause> clauses;
};

struct Reference {
  Name name;
  bool qualified = false;
  std::optional<Operator> alias;  ///< written in place of the name
  List<Type> typeArguments;       ///< for the variables of its scheme; they select instances, and are not written
};

struct Apply {
  Expr function;
  List<Expr> arguments;
  bool infix = false;  ///< only for a reference with two arguments
};

struct Construct {
  Shape shape;
  List<Expr> parts;
};

struct Access {
  Expr record;
  Symbol label;
};

/// `label = value`, or without a value `label { nested }`.
struct FieldUpdate {
  Symbol label;
  std::optional<Expr> value;
  List<FieldUpdate> nested;
};

struct Update {
  Expr record;
  List<FieldUpdate> fields;
};

struct Lambda {
  List<Pattern> patterns;
  Expr body;
};

/// A function of the local `_`, which is one of the body's own parts.
struct Section {
  Expr body;
};

struct If {
  Expr condition;
  Expr whenTrue;
  Expr whenFalse;
};

struct Case {
  List<Expr> scrutinees;
  List<Clause> clauses;
};

struct Let {
  List<Definition> definitions;
  Expr body;
  bool asWhere;  ///< if it stands where that is possible
};

struct LetPattern {
  Pattern pattern;
  Expr value;
  Expr body;
};

/// `do pattern <- action; rest`, over lists or `Maybe`.
struct Do {
  Pattern pattern;
  Expr action;
  Expr rest;
};

struct Typed {
  Expr expr;
  Type type;
};

// ---------------------------------------------------------------------------------------------------------------------
// Declarations

struct Constructor {
  Shape shape;
  List<Type> fields;
  std::optional<Operator> alias;
};

/// A newtype if its constructor says so. The first constructor is not recursive.
struct DataType {
  Type type;
  List<Constructor> constructors;
};

struct Member {
  Symbol name;
  Type type;
};

struct Class {
  Symbol name;
  Type variable;
  std::optional<Symbol> superclass;
  List<Member> members;
};

struct Instance {
  Symbol className;
  Scheme head;
  List<Definition> members;
  bool isDerived = false;
};

/// A function that the evaluator knows by heart: one of the library's, or one for a foreign file.
struct Primitive {
  Symbol name;
  Scheme scheme;
  Value (*meaning)(List<Value> arguments);  ///< takes one for each arrow of the type
  std::optional<Operator> alias;
  std::string_view core;  ///< what follows the name in a foreign file
};

struct Fixity {
  Symbol name;
  Operator alias;
};

struct Declaration : Node<Definition, DataType, Class, Instance, Primitive, Fixity> {
  using Node::Node;
};

/// It imports all earlier modules, both openly and under their names.
struct Module {
  Symbol name;
  List<Declaration> declarations;
  List<Symbol> qualifiedOnly;  ///< what open imports of it hide, because other modules may use these names too
};

/// The first module is the Prelude, which has no source here, and the last is `Main`.
using Program = List<Module>;

}  // namespace programs
