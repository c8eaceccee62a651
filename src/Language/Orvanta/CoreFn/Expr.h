#pragma once

// CoreFn: the small functional language that is left of a module once it has been desugared and checked.

#include "Language/Orvanta/CoreFn/Binders.h"

namespace orvanta::corefn {

struct Literal;
struct Constructor;
struct Accessor;
struct ObjectUpdate;
struct Abs;
struct App;
struct Var;
struct Case;
struct Let;

struct Expr : Node<Literal, Constructor, Accessor, ObjectUpdate, Abs, App, Var, Case, Let> {
  using Node::Node;
};

struct Binding {
  Ann ann;
  Ident name;
  Expr value;
  DESCRIBE(Binding, ann, name, value);
};

/// A value that does not refer to itself.
struct NonRec {
  Binding binding;
  DESCRIBE(NonRec, binding);
};
/// Values that may refer to one another.
struct Rec {
  List<Binding> bindings;
  DESCRIBE(Rec, bindings);
};
struct Bind : Node<NonRec, Rec> {
  using Node::Node;
};

inline List<Binding> bindingsOf(Bind bind) {
  const auto* single = bind.as<NonRec>();
  return single != nullptr ? List<Binding>::adopt(&single->binding, 1) : bind.get<Rec>().bindings;
}

struct GuardedExpr {
  Expr guard;
  Expr result;
  DESCRIBE(GuardedExpr, guard, result);
};

/// When none of its guards holds, matching goes on with the next alternative.
struct CaseAlternative {
  List<Binder> caseAlternativeBinders;
  Either<List<GuardedExpr>, Expr> caseAlternativeResult;
  DESCRIBE(CaseAlternative, caseAlternativeBinders, caseAlternativeResult);
};

struct Literal {
  Ann ann;
  LiteralOf<Expr> literal;
  DESCRIBE(Literal, ann, literal);
};
/// The definition of a data constructor. A reference to one is a `Var`.
struct Constructor {
  Ann ann;
  ProperName typeName;
  ProperName name;
  List<Ident> fields;
  DESCRIBE(Constructor, ann, typeName, name, fields);
};
struct Accessor {
  Ann ann;
  OVString label;
  Expr record;
  DESCRIBE(Accessor, ann, label, record);
};
struct ObjectUpdate {
  Ann ann;
  Expr record;
  List<std::pair<OVString, Expr>> updates;
  DESCRIBE(ObjectUpdate, ann, record, updates);
};
struct Abs {
  Ann ann;
  Ident parameter;
  Expr body;
  DESCRIBE(Abs, ann, parameter, body);
};
struct App {
  Ann ann;
  Expr function;
  Expr argument;
  DESCRIBE(App, ann, function, argument);
};
/// Local names are unqualified, and all others qualified.
struct Var {
  Ann ann;
  Qualified<Ident> name;
  DESCRIBE(Var, ann, name);
};
struct Case {
  Ann ann;
  List<Expr> scrutinees;
  List<CaseAlternative> alternatives;
  DESCRIBE(Case, ann, scrutinees, alternatives);
};
/// Each of the binds sees those before it.
struct Let {
  Ann ann;
  List<Bind> binds;
  Expr body;
  DESCRIBE(Let, ann, binds, body);
};

}  // namespace orvanta::corefn
