#pragma once

// The concrete syntax of patterns, expressions and local bindings.

#include "Language/Orvanta/AST/Literals.h"
#include "Language/Orvanta/CST/Types.h"

namespace orvanta::cst {

// The forms that patterns and expressions have in common.

struct Constant : Node<BooleanLiteral, NumericLiteral, CharLiteral, StringLiteral> {
  using Node::Node;
};

template <class Element>
struct ArrayOf {
  List<Element> elements;
  DESCRIBE(ArrayOf, elements);
};

/// The grammar takes any number of components but one; the conversion asks for two.
template <class Element>
struct TupleOf {
  List<Element> components;
  DESCRIBE(TupleOf, components);
};

/// `label: value`, or a pun, whose value is the variable that its label spells.
template <class Element>
struct RecordLabeled {
  OVString label;
  std::optional<TokenRef> colon;  ///< absent in a pun
  Element value;
  DESCRIBE(RecordLabeled, label, colon, value);
};

template <class Element>
struct RecordOf {
  List<RecordLabeled<Element>> fields;
  DESCRIBE(RecordOf, fields);
};

// Patterns.

struct BinderForm;
using Binder = Located<BinderForm>;

struct BinderWildcard;
struct BinderVar;
struct BinderNamed;
struct BinderConstructor;
struct BinderConstant;
using BinderArray = ArrayOf<Binder>;
using BinderTuple = TupleOf<Binder>;
using BinderRecord = RecordOf<Binder>;
struct BinderParens;
struct BinderTyped;
using BinderOp = OperatorLink<Binder>;
struct BinderForm : Node<BinderWildcard, BinderVar, BinderNamed, BinderConstructor, BinderConstant, BinderArray,
                         BinderTuple, BinderRecord, BinderParens, BinderTyped, BinderOp> {
  using Node::Node;
};

struct BinderWildcard {};
struct BinderVar {
  Ident name;
  DESCRIBE(BinderVar, name);
};
/// `name@binder`
struct BinderNamed {
  Ident name;
  Binder binder;
  DESCRIBE(BinderNamed, name, binder);
};
struct BinderConstructor {
  Qualified<ProperName> name;
  List<Binder> arguments;
  DESCRIBE(BinderConstructor, name, arguments);
};
/// The value of a number takes in its sign.
struct BinderConstant {
  Constant constant;
  DESCRIBE(BinderConstant, constant);
};
struct BinderParens {
  Binder binder;
  DESCRIBE(BinderParens, binder);
};
struct BinderTyped {
  Binder binder;
  Type type;
  DESCRIBE(BinderTyped, binder, type);
};

// Expressions.

struct ExprForm;
using Expr = Located<ExprForm>;

struct ExprHole;
struct ExprSection;
struct ExprIdent;
struct ExprConstructor;
struct ExprConstant;
using ExprArray = ArrayOf<Expr>;
using ExprTuple = TupleOf<Expr>;
using ExprRecord = RecordOf<Expr>;
struct ExprParens;
struct ExprTyped;
struct ExprInfix;
using ExprOp = OperatorLink<Expr>;
struct ExprOpName;
struct ExprNegate;
struct ExprRecordAccessor;
struct ExprRecordUpdate;
struct ExprApp;
struct ExprLambda;
struct ExprIf;
struct ExprCase;
struct ExprLet;
struct ExprDo;
struct ExprAdo;
struct ExprForm : Node<ExprHole, ExprSection, ExprIdent, ExprConstructor, ExprConstant, ExprArray, ExprTuple,
                       ExprRecord, ExprParens, ExprTyped, ExprInfix, ExprOp, ExprOpName, ExprNegate, ExprRecordAccessor,
                       ExprRecordUpdate, ExprApp, ExprLambda, ExprIf, ExprCase, ExprLet, ExprDo, ExprAdo> {
  using Node::Node;
};

struct Signature;
struct ValueBinding;
struct PatternBinding;
struct BindingForm : Node<Signature, ValueBinding, PatternBinding> {
  using Node::Node;
};
/// An item of a `let` or a `where`; without patterns, also of a class, an instance or the module.
using Binding = Located<BindingForm>;

/// An expression and the bindings after its `where`, if it has one.
struct Where {
  Expr body;
  List<Binding> localBindings;
  DESCRIBE(Where, body, localBindings);
};

/// `binder <- expr`, or the expression alone: an item of a guard.
struct PatternGuard {
  std::optional<Binder> binder;
  Expr expr;
  DESCRIBE(PatternGuard, binder, expr);
};

struct GuardedExpr {
  List<PatternGuard> guards;
  Where body;
  DESCRIBE(GuardedExpr, guards, body);
};

/// A right-hand side: guarded alternatives, or a single one without guards.
using Guarded = List<GuardedExpr>;

struct Signature {
  Ident name;
  Type type;
  DESCRIBE(Signature, name, type);
};
struct ValueBinding {
  Ident name;
  List<Binder> params;
  Guarded rhs;
  DESCRIBE(ValueBinding, name, params, rhs);
};
struct PatternBinding {
  Binder binder;
  Where body;
  DESCRIBE(PatternBinding, binder, body);
};

struct CaseBranch {
  List<Binder> binders;
  Guarded rhs;
  DESCRIBE(CaseBranch, binders, rhs);
};

struct DoLet {
  List<Binding> bindings;
  DESCRIBE(DoLet, bindings);
};
struct DoDiscard {
  Expr expr;
  DESCRIBE(DoDiscard, expr);
};
struct DoBind {
  Binder binder;
  Expr expr;
  DESCRIBE(DoBind, binder, expr);
};
struct DoStatementForm : Node<DoLet, DoDiscard, DoBind> {
  using Node::Node;
};
using DoStatement = Located<DoStatementForm>;

struct RecordUpdateLeaf;
struct RecordUpdateBranch;
struct RecordUpdateForm : Node<RecordUpdateLeaf, RecordUpdateBranch> {
  using Node::Node;
};
using RecordUpdate = Located<RecordUpdateForm>;

/// `label = value`
struct RecordUpdateLeaf {
  OVString label;
  Expr value;
  DESCRIBE(RecordUpdateLeaf, label, value);
};
/// `label { updates }`
struct RecordUpdateBranch {
  OVString label;
  List<RecordUpdate> updates;
  DESCRIBE(RecordUpdateBranch, label, updates);
};

struct ExprHole {
  Symbol name;
  DESCRIBE(ExprHole, name);
};
/// `_`
struct ExprSection {};
struct ExprIdent {
  Qualified<Ident> name;
  DESCRIBE(ExprIdent, name);
};
struct ExprConstructor {
  Qualified<ProperName> name;
  DESCRIBE(ExprConstructor, name);
};
struct ExprConstant {
  Constant constant;
  DESCRIBE(ExprConstant, constant);
};
struct ExprParens {
  Expr expr;
  DESCRIBE(ExprParens, expr);
};
struct ExprTyped {
  Expr expr;
  Type type;
  DESCRIBE(ExprTyped, expr, type);
};
/// A function between backticks, and its operands.
struct ExprInfix {
  Expr left;
  Expr function;
  Expr right;
  DESCRIBE(ExprInfix, left, function, right);
};
/// An operator in parentheses.
struct ExprOpName {
  Qualified<OpName> name;
  DESCRIBE(ExprOpName, name);
};
struct ExprNegate {
  Expr operand;
  DESCRIBE(ExprNegate, operand);
};
struct ExprRecordAccessor {
  Expr record;
  List<OVString> path;
  DESCRIBE(ExprRecordAccessor, record, path);
};
struct ExprRecordUpdate {
  Expr record;
  List<RecordUpdate> updates;
  DESCRIBE(ExprRecordUpdate, record, updates);
};
struct ExprApp {
  Expr function;
  Expr argument;
  DESCRIBE(ExprApp, function, argument);
};
struct ExprLambda {
  List<Binder> params;
  Expr body;
  DESCRIBE(ExprLambda, params, body);
};
struct ExprIf {
  Expr condition;
  Expr whenTrue;
  Expr whenFalse;
  DESCRIBE(ExprIf, condition, whenTrue, whenFalse);
};
struct ExprCase {
  List<Expr> scrutinees;
  List<CaseBranch> alternatives;
  DESCRIBE(ExprCase, scrutinees, alternatives);
};
struct ExprLet {
  List<Binding> bindings;
  Expr body;
  DESCRIBE(ExprLet, bindings, body);
};
struct ExprDo {
  std::optional<ModuleName> qualifier;
  List<DoStatement> statements;
  DESCRIBE(ExprDo, qualifier, statements);
};
struct ExprAdo {
  std::optional<ModuleName> qualifier;
  List<DoStatement> statements;
  Expr result;
  DESCRIBE(ExprAdo, qualifier, statements, result);
};

}  // namespace orvanta::cst
