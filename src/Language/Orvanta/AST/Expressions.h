#pragma once

#include "Language/Orvanta/AST/Binders.h"
#include "Language/Orvanta/TypeClasses.h"
#include "Support/Chain.h"

namespace orvanta {

struct Declaration;
struct ErrorMessageHint;

/// The contexts in which a diagnostic arose, the outermost first.
using Hints = Chain<ErrorMessageHint>;

struct Literal;
struct UnaryMinus;
struct BinaryNoParens;
struct Parens;
struct Accessor;
struct ObjectUpdate;
struct ObjectUpdateNested;
struct Abs;
struct App;
struct Unused;
struct Var;
struct Op;
struct IfThenElse;
struct Constructor;
struct Case;
struct TypedValue;
struct Let;
struct Do;
struct Ado;
struct TypeClassDictionaryConstructorApp;
struct TypeClassDictionary;
struct TypeClassDictionaryAccessor;
struct DeferredDictionary;
struct AnonymousArgument;
struct Hole;
struct PositionedValue;

/// What the handle of an expression knows of the whole tree below it, so that a pass need not go where it has no work.
enum class Trait : uint8_t {
  Notation,     ///< `-x`, `_`, a `do` or `ado` block, or a record update as it was written
  Let,          ///< a `Let`
  Pattern,      ///< a `Case` or an `Abs`
  Type,         ///< an expression or a local signature that holds a type
  Skolem,       ///< a `TypedValue` with a skolem in its type
  Placeholder,  ///< a `TypeClassDictionary`
};

constexpr uint8_t bitIf(bool present, Trait trait) { return present ? 1U << static_cast<unsigned>(trait) : 0; }

struct Expr : Node<Literal, UnaryMinus, BinaryNoParens, Parens, Accessor, ObjectUpdate, ObjectUpdateNested, Abs, App,
                   Unused, Var, Op, IfThenElse, Constructor, Case, TypedValue, Let, Do, Ado,
                   TypeClassDictionaryConstructorApp, TypeClassDictionary, TypeClassDictionaryAccessor,
                   DeferredDictionary, AnonymousArgument, Hole, PositionedValue> {
  using Node::Node;

  bool has(Trait trait) const { return (summary() & bitIf(true, trait)) != 0; }
};

struct ConditionGuard {
  Expr condition;
  DESCRIBE(ConditionGuard, condition);
};
struct PatternGuard {
  Binder binder;
  Expr expr;
  DESCRIBE(PatternGuard, binder, expr);
};
struct Guard : OneOf<ConditionGuard, PatternGuard> {
  using OneOf::OneOf;
};

/// A right-hand side that applies when all of its guards hold.
struct GuardedExpr {
  List<Guard> guards;
  Expr expr;
  DESCRIBE(GuardedExpr, guards, expr);
};

struct CaseAlternative {
  List<Binder> caseAlternativeBinders;
  List<GuardedExpr> caseAlternativeResult;
  DESCRIBE(CaseAlternative, caseAlternativeBinders, caseAlternativeResult);
};

struct DoNotationValue;
struct DoNotationBind;
struct DoNotationLet;
struct PositionedDoNotationElement;

/// A statement of a `do` or `ado` block.
struct DoNotationElement : Node<DoNotationValue, DoNotationBind, DoNotationLet, PositionedDoNotationElement> {
  using Node::Node;
};

struct DoNotationValue {
  Expr expr;
  DESCRIBE(DoNotationValue, expr);
};
struct DoNotationBind {
  Binder binder;
  Expr expr;
  DESCRIBE(DoNotationBind, binder, expr);
};
struct DoNotationLet {
  List<Declaration> declarations;
  DESCRIBE(DoNotationLet, declarations);
};
struct PositionedDoNotationElement {
  SourceSpan span;
  List<Comment> comments;
  DoNotationElement statement;
  DESCRIBE(PositionedDoNotationElement, span, comments, statement);
};

struct PathNode;

/// The updates of a record, by label, in the order in which they were written.
using PathTree = List<std::pair<OVString, PathNode>>;

struct Leaf;
struct Branch;
struct PathNode : Node<Leaf, Branch> {
  using Node::Node;
};
struct Leaf {
  Expr value;
  DESCRIBE(Leaf, value);
};
struct Branch {
  PathTree updates;
  DESCRIBE(Branch, updates);
};

enum class WhereProvenance { FromWhere, FromLet };

struct Literal {
  SourceSpan span;
  LiteralOf<Expr> literal;
  DESCRIBE(Literal, span, literal);
};
struct UnaryMinus {
  SourceSpan span;
  Expr operand;
  DESCRIBE(UnaryMinus, span, operand);
};
/// A link of an operator chain as it was written, before fixities are known.
struct BinaryNoParens {
  Expr op;
  Expr left;
  Expr right;
  DESCRIBE(BinaryNoParens, op, left, right);
};
struct Parens {
  Expr expr;
  DESCRIBE(Parens, expr);
};
struct Accessor {
  OVString label;
  Expr record;
  DESCRIBE(Accessor, label, record);
};
struct ObjectUpdate {
  Expr record;
  List<std::pair<OVString, Expr>> updates;
  DESCRIBE(ObjectUpdate, record, updates);
};
/// A record update as it was written.
struct ObjectUpdateNested {
  Expr record;
  PathTree updates;
  DESCRIBE(ObjectUpdateNested, record, updates);
};
struct Abs {
  Binder parameter;
  Expr body;
  DESCRIBE(Abs, parameter, body);
};
struct App {
  Expr function;
  Expr argument;
  DESCRIBE(App, function, argument);
};
/// A dictionary that must be found but is never looked at.
struct Unused {
  Expr expr;
  DESCRIBE(Unused, expr);
};
struct Var {
  SourceSpan span;
  Qualified<Ident> name;
  DESCRIBE(Var, span, name);
};
struct Op {
  SourceSpan span;
  Qualified<OpName> name;
  DESCRIBE(Op, span, name);
};
struct IfThenElse {
  Expr condition;
  Expr whenTrue;
  Expr whenFalse;
  DESCRIBE(IfThenElse, condition, whenTrue, whenFalse);
};
struct Constructor {
  SourceSpan span;
  Qualified<ProperName> name;
  DESCRIBE(Constructor, span, name);
};
struct Case {
  List<Expr> scrutinees;
  List<CaseAlternative> alternatives;
  DESCRIBE(Case, scrutinees, alternatives);
};
struct TypedValue {
  bool check;  ///< whether the type checker has yet to check the value against the type
  Expr expr;
  Type type;
  DESCRIBE(TypedValue, check, expr, type);
};
struct Let {
  WhereProvenance provenance;
  List<Declaration> declarations;
  Expr body;
  DESCRIBE(Let, provenance, declarations, body);
};
struct Do {
  std::optional<ModuleName> qualifier;
  List<DoNotationElement> statements;
  DESCRIBE(Do, qualifier, statements);
};
struct Ado {
  std::optional<ModuleName> qualifier;
  List<DoNotationElement> statements;
  Expr result;
  DESCRIBE(Ado, qualifier, statements, result);
};
/// Builds a dictionary from a record of its members.
struct TypeClassDictionaryConstructorApp {
  Qualified<ProperName> className;
  Expr members;
  DESCRIBE(TypeClassDictionaryConstructorApp, className, members);
};
/// A placeholder for a dictionary that the solver has to find.
struct TypeClassDictionary {
  Constraint constraint;
  Chain<NamedDictionaryInScope> givens;  ///< the local dictionaries in scope
  Chain<ErrorMessageHint> hints;         ///< those in force where the constraint arose, the innermost first
  DESCRIBE(TypeClassDictionary, constraint, givens, hints);
};
struct TypeClassDictionaryAccessor {
  Qualified<ProperName> className;
  Ident member;
  DESCRIBE(TypeClassDictionaryAccessor, className, member);
};
/// Asks for a dictionary before type checking, when those in scope are not yet known.
struct DeferredDictionary {
  Qualified<ProperName> className;
  List<Type> arguments;
  DESCRIBE(DeferredDictionary, className, arguments);
};
/// `_` in the place of an expression.
struct AnonymousArgument {};
struct Hole {
  Symbol name;
  DESCRIBE(Hole, name);
};
struct PositionedValue {
  SourceSpan span;
  List<Comment> comments;
  Expr expr;
  DESCRIBE(PositionedValue, span, comments, expr);
};

/// The traits of the expressions in a part of a node.
template <class Part>
uint8_t summaryOfPart(const Part& part);

template <class Alt>
  requires Expr::kHas<Alt>
uint8_t summaryOf(const Alt& node) {
  uint8_t summary =
      bitIf(holdsAnyOf<Alt, UnaryMinus, AnonymousArgument, Do, Ado, ObjectUpdateNested>(), Trait::Notation) |
      bitIf(holdsAnyOf<Alt, Let>(), Trait::Let) | bitIf(holdsAnyOf<Alt, Case, Abs>(), Trait::Pattern) |
      bitIf(holdsAnyOf<Alt, TypedValue, TypeClassDictionary, DeferredDictionary>(), Trait::Type) |
      bitIf(holdsAnyOf<Alt, TypeClassDictionary>(), Trait::Placeholder);
  visitParts(node, [&]<class Part>(const Part& part) {
    if constexpr (std::is_same_v<Part, Expr>)
      summary |= part.summary();
    else if constexpr (std::is_same_v<Part, Type>)
      summary |= bitIf(part.template contains<Skolem>(), Trait::Skolem);
    else if constexpr (holdsAnyOf<Part, Expr, LiteralOf<Expr>, PathNode, CaseAlternative, Declaration,
                                  DoNotationElement>())
      summary |= summaryOfPart(part);
  });
  return summary;
}

/// The one right-hand side of a definition or an alternative that has no guards.
inline List<GuardedExpr> unguarded(Expr expr) { return {GuardedExpr{{}, expr}}; }

/// The expression of right-hand sides that have that form.
inline std::optional<Expr> asUnguarded(List<GuardedExpr> results) {
  return results.size() == 1 && results[0].guards.empty() ? std::optional(results[0].expr) : std::nullopt;
}

/// `case scrutinee of binder -> result`
inline Expr singleCase(Expr scrutinee, Binder binder, Expr result) {
  return Case{{scrutinee}, {CaseAlternative{{binder}, unguarded(result)}}};
}

inline Expr localVar(SourceSpan span, Ident name) { return Var{span, unqualified(name)}; }
inline Expr lambda(SourceSpan span, Ident parameter, Expr body) { return Abs{VarBinder{span, parameter}, body}; }
/// One lambda for each parameter, the first outermost.
Expr lambdas(SourceSpan span, List<Ident> parameters, Expr body);

/// `\parameter -> case parameter of alternatives`
inline Expr caseLambda(SourceSpan span, Ident parameter, List<CaseAlternative> alternatives) {
  return lambda(span, parameter, Case{{localVar(span, parameter)}, alternatives});
}
inline Expr caseLambda(SourceSpan span, Ident parameter, Binder binder, Expr result) {
  return caseLambda(span, parameter, {CaseAlternative{{binder}, unguarded(result)}});
}

/// `function` applied to each of the arguments in turn.
inline Expr applyTo(Expr function, List<Expr> arguments) {
  for (Expr argument : arguments) function = App{function, argument};
  return function;
}

/// The expression below its `PositionedValue` wrappers.
Expr stripPositions(Expr expr);
/// The same below its `TypedValue` wrappers too. Neither leaves a trace at run time.
Expr stripAnnotations(Expr expr);

/// Whether the expression is `true` or the library's `otherwise`, below positions and type annotations only.
bool isTrueExpr(Expr expr);

}  // namespace orvanta
