#pragma once

// The tree of Core Erlang programs. Nothing here checks that a tree is a valid program: that is left to `erlc`.

#include <optional>
#include <utility>

#include "Support/Integer.h"
#include "Support/Parts.h"
#include "Support/Symbol.h"

namespace core_erlang {

using namespace support;

struct Atom {
  Symbol name;  ///< without quotes or escapes
  DESCRIBE(Atom, name);

  bool operator==(const Atom&) const = default;
};

/// `'name'/2`
struct FunName {
  Atom atom;
  size_t arity;
  DESCRIBE(FunName, atom, arity);

  bool operator==(const FunName&) const = default;
  template <class Hash>
  friend Hash AbslHashValue(Hash hash, const FunName& name) {
    return hashParts(std::move(hash), name);
  }
};

struct LChar {
  char32_t value;
  DESCRIBE(LChar, value);
};
struct LString {
  Symbol value;
  DESCRIBE(LString, value);
};
struct LInt {
  Integer value;
  DESCRIBE(LInt, value);
};
struct LFloat {
  double value;  ///< finite
  DESCRIBE(LFloat, value);
};
struct LAtom {
  Atom value;
  DESCRIBE(LAtom, value);
};
struct LNil {};
struct Literal : OneOf<LChar, LString, LInt, LFloat, LAtom, LNil> {
  using OneOf::OneOf;
};

// The shapes that constants, patterns and expressions share.

/// `{a, b}`
template <class Element>
struct TupleOf {
  List<Element> elements;
  DESCRIBE(TupleOf, elements);
};
/// `[a, b]` or `[a,b|tail]`
template <class Element>
struct ListOf {
  List<Element> elements;
  std::optional<Element> tail;
  DESCRIBE(ListOf, elements, tail);
};
/// `~{key=>value}~`, or `~{key:=value}~` in a pattern.
template <class Key, class Value>
struct MapOf {
  List<std::pair<Key, Value>> entries;
  DESCRIBE(MapOf, entries);
};

struct Const;
using CTuple = TupleOf<Const>;
using CList = ListOf<Const>;
using CMap = MapOf<Const, Const>;

/// The value of an annotation or an attribute.
struct Const : Node<Literal, CTuple, CList, CMap> {
  using Node::Node;
};

/// `(node -| [constants])`, or the bare node when there is no list.
template <class T>
struct Ann {
  T node;
  std::optional<List<Const>> annotations;
  DESCRIBE(Ann, node, annotations);
};

/// `<a, b>`: several values, or the patterns for them. Sequences do not nest.
template <class Element>
struct SequenceOf {
  List<Element> elements;
  DESCRIBE(SequenceOf, elements);
};

struct Expr;

/// `#<value>(size, unit, type, flags)`
template <class Value>
struct Bitstring {
  Value value;
  List<Expr> parameters;
  DESCRIBE(Bitstring, value, parameters);
};
/// `#{segment, segment}#`
template <class Value>
struct BinaryOf {
  List<Bitstring<Value>> segments;
  DESCRIBE(BinaryOf, segments);
};

struct Var {
  Symbol name;
  std::optional<List<Const>> annotations;
  DESCRIBE(Var, name, annotations);
};

// Patterns.

struct Key : OneOf<Var, Literal> {
  using OneOf::OneOf;
};

struct Pat;
struct PAlias;
using PTuple = TupleOf<Pat>;
using PList = ListOf<Pat>;
using PMap = MapOf<Key, Pat>;
using PBinary = BinaryOf<Pat>;
using Pats = SequenceOf<Pat>;

struct Pat : Node<Var, Literal, PTuple, PList, PMap, PBinary, PAlias, Pats, Ann<Pat>> {
  using Node::Node;
};

/// `Variable = pattern`
struct PAlias {
  Var variable;
  Pat pattern;
  DESCRIBE(PAlias, variable, pattern);
};

// Expressions.

struct ExtFun;
struct Lam;
struct App;
struct ModCall;
struct Seq;
struct Let;
struct LetRec;
struct Case;
using Tuple = TupleOf<Expr>;
using EList = ListOf<Expr>;
using EMap = MapOf<Expr, Expr>;
using Binary = BinaryOf<Expr>;
struct PrimOp;
struct Try;
struct Rec;
struct Catch;
using Exprs = SequenceOf<Expr>;

struct Expr : Node<Var, Literal, FunName, ExtFun, Lam, App, ModCall, Seq, Let, LetRec, Case, Tuple, EList, EMap, Binary,
                   PrimOp, Try, Rec, Catch, Exprs, Ann<Expr>> {
  using Node::Node;
};

/// `patterns when guard -> body`
struct Alt {
  Pat patterns;
  Expr guard;
  Expr body;
  DESCRIBE(Alt, patterns, guard, body);
};
/// `after limit -> body`
struct TimeOut {
  Expr limit;
  Expr body;
  DESCRIBE(TimeOut, limit, body);
};
/// `<variables> -> body`
struct TryBranch {
  List<Var> variables;
  Expr body;
  DESCRIBE(TryBranch, variables, body);
};
/// `'name'/2 = function`
struct FunDef {
  Ann<FunName> name;
  Ann<Expr> function;
  DESCRIBE(FunDef, name, function);
};

/// `fun 'module':'name'/2`
struct ExtFun {
  Atom module;
  FunName function;
  DESCRIBE(ExtFun, module, function);
};
/// `fun (parameters) -> body`
struct Lam {
  List<Var> parameters;
  Expr body;
  DESCRIBE(Lam, parameters, body);
};
/// `apply function(arguments)`
struct App {
  Expr function;
  List<Expr> arguments;
  DESCRIBE(App, function, arguments);
};
/// `call module:function(arguments)`
struct ModCall {
  Expr module;
  Expr function;
  List<Expr> arguments;
  DESCRIBE(ModCall, module, function, arguments);
};
/// `do first second`
struct Seq {
  Expr first;
  Expr second;
  DESCRIBE(Seq, first, second);
};
struct Let {
  List<Var> variables;
  Expr value;
  Expr body;
  DESCRIBE(Let, variables, value, body);
};
struct LetRec {
  List<FunDef> definitions;
  Expr body;
  DESCRIBE(LetRec, definitions, body);
};
struct Case {
  Expr scrutinee;
  List<Ann<Alt>> alternatives;
  DESCRIBE(Case, scrutinee, alternatives);
};
struct PrimOp {
  Atom name;
  List<Expr> arguments;
  DESCRIBE(PrimOp, name, arguments);
};
struct Try {
  Expr guarded;
  TryBranch success;
  TryBranch handler;
  DESCRIBE(Try, guarded, success, handler);
};
/// `receive`
struct Rec {
  List<Ann<Alt>> alternatives;
  TimeOut timeOut;
  DESCRIBE(Rec, alternatives, timeOut);
};
struct Catch {
  Expr guarded;
  DESCRIBE(Catch, guarded);
};

struct Module {
  Atom name;
  List<FunName> exports;
  List<std::pair<Atom, Const>> attributes;
  List<FunDef> definitions;
  DESCRIBE(Module, name, exports, attributes, definitions);
};

}  // namespace core_erlang
