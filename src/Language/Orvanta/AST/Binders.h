#pragma once

#include <vector>

#include "Language/Orvanta/AST/Literals.h"
#include "Language/Orvanta/Types.h"

namespace orvanta {

struct NullBinder;
struct LiteralBinder;
struct VarBinder;
struct ConstructorBinder;
struct OpBinder;
struct BinaryNoParensBinder;
struct ParensInBinder;
struct NamedBinder;
struct PositionedBinder;
struct TypedBinder;

/// A pattern. Equality and order are structural and ignore spans.
struct Binder : Node<NullBinder, LiteralBinder, VarBinder, ConstructorBinder, OpBinder, BinaryNoParensBinder,
                     ParensInBinder, NamedBinder, PositionedBinder, TypedBinder> {
  using Node::Node;

  std::weak_ordering operator<=>(const Binder& other) const;
  bool operator==(const Binder& other) const { return (*this <=> other) == 0; }
};

/// `_`
struct NullBinder {};
struct LiteralBinder {
  SourceSpan span;
  LiteralOf<Binder> literal;
  DESCRIBE(LiteralBinder, span, literal);
};
struct VarBinder {
  SourceSpan span;
  Ident name;
  DESCRIBE(VarBinder, span, name);
};
struct ConstructorBinder {
  SourceSpan span;
  Qualified<ProperName> name;
  List<Binder> arguments;
  DESCRIBE(ConstructorBinder, span, name, arguments);
};
/// The operator of a `BinaryNoParensBinder`.
struct OpBinder {
  SourceSpan span;
  Qualified<OpName> name;
  DESCRIBE(OpBinder, span, name);
};
/// A link of an operator chain as it was written, before fixities are known.
struct BinaryNoParensBinder {
  Binder op;
  Binder left;
  Binder right;
  DESCRIBE(BinaryNoParensBinder, op, left, right);
};
struct ParensInBinder {
  Binder binder;
  DESCRIBE(ParensInBinder, binder);
};
/// `name@binder`
struct NamedBinder {
  SourceSpan span;
  Ident name;
  Binder binder;
  DESCRIBE(NamedBinder, span, name, binder);
};
struct PositionedBinder {
  SourceSpan span;
  List<Comment> comments;
  Binder binder;
  DESCRIBE(PositionedBinder, span, comments, binder);
};
struct TypedBinder {
  Type type;
  Binder binder;
  DESCRIBE(TypedBinder, type, binder);
};

/// Whether the binder is a wildcard or a variable, below positions and type annotations only.
bool isIrrefutable(Binder binder);

/// The names that the binder binds, the last one first, with any repeats.
std::vector<Ident> binderNames(Binder binder);

/// Calls `visit` for each name that the binder binds, from left to right.
void forEachBoundName(Binder binder, FunctionRef<void(Ident)> visit);

/// The binder below its `PositionedBinder` wrappers.
Binder stripPositions(Binder binder);
/// The same below its `TypedBinder` wrappers too.
Binder stripAnnotations(Binder binder);

}  // namespace orvanta
