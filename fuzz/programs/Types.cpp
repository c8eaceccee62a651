/*
 * Builds, takes apart and matches types, with functions curried: two parameters make two nested
 * arrows. Substitutions are keyed by variable name, and a replacement is not itself substituted
 * again.
 */
#include "Types.h"

namespace programs {

Type functionOf(List<Type> parameters, Type result) {
  if (parameters.empty()) return result;
  return {"->"_sym, {parameters.front(), functionOf(parameters.drop(1), result)}};
}

List<Type> parametersOf(Type type) {
  return type.isFunction() ? concat(type.arguments.take(1), parametersOf(type.arguments[1])) : List<Type>();
}

Type resultAfter(Type type, size_t count) { return count == 0 ? type : resultAfter(type.arguments[1], count - 1); }

Substitution substitutionOf(List<Type> variables, List<Type> types) {
  Substitution substitution;
  for (size_t i = 0; i < variables.size(); ++i) substitution[variables[i].name] = types[i];
  return substitution;
}

Type substitute(const Substitution& substitution, Type type) {
  if (auto found = substitution.find(type.name); found != substitution.end()) return found->second;
  type.arguments = type.arguments.map([&](Type argument) { return substitute(substitution, argument); });
  return type;
}

bool matchType(Type pattern, Type type, List<Type> variables, Substitution& chosen) {
  // A repeated variable must meet the same type each time: `t1 -> t1` against `Integer -> Char`
  // chooses `Integer`, then fails on `Char`. That choice stays in `chosen` after the failure, so
  // each attempt needs a fresh one.
  if (variables.contains(pattern)) return chosen.try_emplace(pattern.name, type).first->second == type;
  if (pattern.name != type.name || pattern.labels != type.labels) return false;
  for (size_t i = 0; i < pattern.arguments.size(); ++i) {
    if (!matchType(pattern.arguments[i], type.arguments[i], variables, chosen)) return false;
  }
  return true;
}

}  // namespace programs
