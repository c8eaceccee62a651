/*
 * Models the patterns of CoreFn as a tree, in which literals, constructor arguments and named
 * patterns hold further binders.
 */
#pragma once

#include "Language/Orvanta/AST/Literals.h"
#include "Language/Orvanta/CoreFn/Ann.h"

namespace orvanta::corefn {

// `Binder` lists these types as its alternatives, while some of their definitions contain a
// `Binder`, so they have to be declared ahead of it.
struct NullBinder;
struct LiteralBinder;
struct VarBinder;
struct ConstructorBinder;
struct NamedBinder;

struct Binder : Node<NullBinder, LiteralBinder, VarBinder, ConstructorBinder, NamedBinder> {
  using Node::Node;
};

struct NullBinder {
  Ann ann;
  DESCRIBE(NullBinder, ann);
};
struct LiteralBinder {
  Ann ann;
  LiteralOf<Binder> literal;
  DESCRIBE(LiteralBinder, ann, literal);
};
struct VarBinder {
  Ann ann;
  Ident name;
  DESCRIBE(VarBinder, ann, name);
};
struct ConstructorBinder {
  Ann ann;
  Qualified<ProperName> typeName;
  Qualified<ProperName> name;
  List<Binder> arguments;
  DESCRIBE(ConstructorBinder, ann, typeName, name, arguments);
};
struct NamedBinder {
  Ann ann;
  Ident name;
  Binder binder;
  DESCRIBE(NamedBinder, ann, name, binder);
};

}  // namespace orvanta::corefn
