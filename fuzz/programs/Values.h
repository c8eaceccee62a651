#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "Support/FunctionRef.h"
#include "Support/Node.h"
#include "Types.h"

namespace programs {

/// How parts are put together: the same in an expression, a pattern and a value.
struct Shape {
  enum Kind { Boolean, Sequence, Pair, Record, Data, Newtype } kind;
  Symbol name;          ///< of a Boolean or a constructor
  List<Symbol> labels;  ///< of a record, one for each part
};

struct Number;
struct Compound;
struct Function;
struct Value : Node<Number, Compound, Function> {
  using Node::Node;
};

/// An integer or a character.
struct Number {
  int64_t number;
};

struct Compound {
  Shape shape;
  List<Value> parts;
};

struct Function {
  FunctionRef<Value(Value)> call;
};

/// The program takes too long, or its numbers grow too large; another is drawn in its place.
struct TooCostly {};

/// Every step of an evaluation takes room in the arena, so this bounds its time too.
void checkCost();

/// A function that gathers `arity` arguments one by one, and then hands them to `body`.
template <class Body>
Value curried(size_t arity, Body body, List<Value> gathered = {}) {
  if (gathered.size() == arity) return body(gathered);
  auto gather = [=](Value argument) { return curried(arity, body, concat(gathered, {argument})); };
  return Function{*Arena::current().copy(gather)};
}

Value call(Value function, List<Value> arguments);

inline Value booleanValue(bool truth) { return Compound{{Shape::Boolean, truth ? "true"_sym : "false"_sym}}; }
inline Value listValue(List<Value> items) { return Compound{{Shape::Sequence}, items}; }
inline bool isTrue(Value value) { return value.get<Compound>().shape.name == "true"_sym; }
inline int64_t numberOf(Value value) { return value.get<Number>().number; }
inline List<Value> partsOf(Value value) { return value.get<Compound>().parts; }

/// The order of two values of one type without functions.
std::weak_ordering compare(Value a, Value b);

/// A value without functions, as the Erlang term that stands for it.
std::string erlangTerm(Value value);

}  // namespace programs
