#pragma once

#include <map>
#include <string>
#include <vector>

#include "Support/List.h"
#include "Support/Symbol.h"

namespace programs {

using namespace support;

/// A variable, whose name begins with `t`, or a name applied to arguments. Functions, pairs and records are named `->`,
/// `,` and `{}`.
struct Type {
  Symbol name;
  List<Type> arguments;
  List<Symbol> labels;  ///< of a record, one for each argument

  bool isVariable() const { return name.view().starts_with('t'); }
  bool isFunction() const { return name == "->"_sym; }
  bool isPair() const { return name == ","_sym; }
  bool isRecord() const { return name == "{}"_sym; }
  bool isList() const { return name == "List"_sym; }
  bool operator==(const Type&) const = default;
};

inline const Type kInteger{"Integer"_sym}, kBoolean{"Boolean"_sym}, kChar{"Char"_sym}, kString{"String"_sym};

inline Type listOf(Type item) { return {"List"_sym, {item}}; }
inline Type maybeOf(Type item) { return {"Maybe"_sym, {item}}; }
inline Type pairOf(Type first, Type second) { return {","_sym, {first, second}}; }
inline Type recordOf(List<Symbol> labels, List<Type> fields) { return {"{}"_sym, fields, labels}; }
Type functionOf(List<Type> parameters, Type result);

/// What stands before each of a type's arrows.
List<Type> parametersOf(Type type);
/// What is left of a function's type when it has been given `count` arguments.
Type resultAfter(Type type, size_t count);

struct Constraint {
  Symbol className;
  Type type;
};

/// `forall variables. context => type`
struct Scheme {
  Type type;
  List<Type> variables;
  List<Constraint> context;
};

using Substitution = std::map<Symbol, Type>;

Substitution substitutionOf(List<Type> variables, List<Type> types);
Type substitute(const Substitution& substitution, Type type);

/// Whether `pattern` becomes `type` for some choice of `variables`, which is added to `chosen`.
bool matchType(Type pattern, Type type, List<Type> variables, Substitution& chosen);

}  // namespace programs
