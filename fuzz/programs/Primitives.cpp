/*
 * Defines the library that random programs call, each function as a type scheme together with
 * native code that computes its value. The evaluator's expected results rest on this native code,
 * while the VM runs the real Prelude or the Core text, so both sides must agree on every input.
 */
#include "Primitives.h"

namespace programs {
namespace {

using Arguments = List<Value>;
using enum Operator::Associativity;

// Type variables that the schemes below share. A scheme must list those it uses among its own
// variables.
const Type a{"ta"_sym}, b{"tb"_sym}, c{"tc"_sym};

// Small enough that no operation on two such numbers overflows.
Value integer(int64_t number) {
  // Two factors within this range have a product below 2^62, which fits 64 bits, so the test can
  // come after the operation. 50000 * 50000 is 2500000000, more than 2147483647, and gives up the
  // program.
  if (std::abs(number) > INT32_MAX) throw TooCostly();
  return Number{number};
}

// In C++ as in Erlang, the remainder takes the sign of the dividend: for -1 and 0 both sides give
// -31.
Value mix(Arguments x) { return integer((numberOf(x[0]) * 31 + numberOf(x[1])) % 1009); }

// The accumulator is the first argument of the function: folding `sub` from 10 over 1 and 2 gives
// 7.
Value foldLeft(Arguments x) {
  Value result = x[1];
  for (Value item : partsOf(x[2])) result = call(x[0], {result, item});
  return result;
}

Value filter(Arguments x) {
  return listValue(partsOf(x[1]).filter([&](Value item) { return isTrue(call(x[0], {item})); }));
}

// Both arguments share the one type that the class constrains; only the result differs between the
// functions.
Scheme overloaded(Symbol className, Type result) { return {functionOf({a, a}, result), {a}, {{className, a}}}; }

// `max` returns its first argument when the two compare equal.
List<Declaration> overloadedFunctions() {
  Scheme arithmetic = overloaded("Number"_sym, a);
  return {
      Primitive{"add"_sym, arithmetic, [](Arguments x) { return integer(numberOf(x[0]) + numberOf(x[1])); },
                Operator{"+"_sym, Left, 6}},
      Primitive{"sub"_sym, arithmetic, [](Arguments x) { return integer(numberOf(x[0]) - numberOf(x[1])); },
                Operator{"-"_sym, Left, 6}},
      Primitive{"mul"_sym, arithmetic, [](Arguments x) { return integer(numberOf(x[0]) * numberOf(x[1])); },
                Operator{"*"_sym, Left, 7}},
      Primitive{"eq"_sym, overloaded("Eq"_sym, kBoolean),
                [](Arguments x) { return booleanValue(compare(x[0], x[1]) == 0); }, Operator{"=="_sym, None, 4}},
      Primitive{"max"_sym, overloaded("Ord"_sym, a), [](Arguments x) { return compare(x[0], x[1]) < 0 ? x[1] : x[0]; }},
      Primitive{"append"_sym, overloaded("Semigroup"_sym, a),
                [](Arguments x) { return listValue(concat(partsOf(x[0]), partsOf(x[1]))); },
                Operator{"<>"_sym, Right, 5}},
  };
}

// `flip` receives all three arguments at once and swaps the last two: `flip sub 1 10` is 9.
List<Declaration> plainFunctions() {
  return {
      Primitive{"identity"_sym, {functionOf({a}, a), {a}}, [](Arguments x) { return x[0]; }},
      Primitive{"flip"_sym,
                {functionOf({functionOf({a, b}, c), b, a}, c), {a, b, c}},
                [](Arguments x) { return call(x[0], {x[2], x[1]}); }},
      Primitive{"fst"_sym, {functionOf({pairOf(a, b)}, a), {a, b}}, [](Arguments x) { return partsOf(x[0])[0]; }},
      Primitive{"length"_sym,
                {functionOf({listOf(a)}, kInteger), {a}},
                [](Arguments x) { return integer(std::ssize(partsOf(x[0]))); }},
      Primitive{"foldl"_sym, {functionOf({functionOf({b, a}, b), b, listOf(a)}, b), {a, b}}, foldLeft},
      Primitive{"filter"_sym, {functionOf({functionOf({a}, kBoolean), listOf(a)}, listOf(a)), {a}}, filter},
  };
}

List<Declaration> typesAndClasses() {
  std::vector<Declaration> declarations{
      DataType{maybeOf(a), {{{Shape::Data, "Nothing"_sym}}, {{Shape::Data, "Just"_sym}, {a}}}},
      Class{"Eq"_sym, a},
      Class{"Ord"_sym, a, "Eq"_sym},
      Class{"Number"_sym, a},
      Class{"Semigroup"_sym, a},
      Instance{"Number"_sym, {kInteger}},
      Instance{"Semigroup"_sym, {kString}},
      Instance{"Semigroup"_sym, {listOf(a), {a}}},
  };
  // Lists and pairs have an instance only if their parts have one of the same class, which the
  // context demands.
  for (Symbol name : {"Eq"_sym, "Ord"_sym}) {
    for (Type type : {kInteger, kBoolean, kChar, kString}) declarations.emplace_back(Instance{name, {type}});
    declarations.emplace_back(Instance{name, {listOf(a), {a}, {{name, a}}}});
    declarations.emplace_back(Instance{name, {pairOf(a, b), {a, b}, {{name, a}, {name, b}}}});
  }
  return declarations;
}

}  // namespace

Module prelude() { return {"Prelude"_sym, concat(typesAndClasses(), concat(overloadedFunctions(), plainFunctions()))}; }

// The Core text starts at the arity, since the printer puts the chosen name in front. That arity
// may differ from the number of parameters in the type: the subtraction takes one argument and
// returns a function for the second, yet its meaning still receives both at once.
List<Primitive> foreignFunctions() {
  Scheme binary{functionOf({kInteger, kInteger}, kInteger)};
  return {
      {.scheme = binary,
       .meaning = mix,
       .core = "/2 = fun (_0, _1) -> call 'erlang':'rem'(call 'erlang':'+'(call 'erlang':'*'(_0, 31), _1), 1009)"},
      {.scheme = binary,
       .meaning = [](Arguments x) { return integer(numberOf(x[0]) - numberOf(x[1])); },
       .core = "/1 = fun (X) -> fun (Y) -> call 'erlang':'-'(X, Y)"},
      {.scheme = {functionOf({a, b}, b), {a, b}},
       .meaning = [](Arguments x) { return x[1]; },
       .core = "/2 = fun (_1, _0) -> _0"},
      {.scheme = {kInteger}, .meaning = [](Arguments) { return integer(42); }, .core = "/0 = fun () -> 42"},
  };
}

}  // namespace programs
