#pragma once

// The fragments of Core Erlang that generated code is made of.

#include "Language/CoreErlang/Syntax.h"

namespace zemtal::codegen {

using namespace core_erlang;

inline Literal atom(Symbol name) { return LAtom{{name}}; }
inline Literal boolean(bool value) { return atom(value ? "true"_sym : "false"_sym); }

inline Expr remoteCall(Symbol module, Symbol function, List<Expr> arguments) {
  return ModCall{atom(module), atom(function), arguments};
}

inline List<Expr> valuesOf(List<Var> variables) {
  return variables.map([](const Var& variable) { return Expr(variable); });
}

/// A clause that has no guard.
inline Ann<Alt> clause(Pat patterns, Expr body) { return {{patterns, boolean(true), body}}; }

inline Expr ifThenElse(Expr condition, Expr whenTrue, Expr whenFalse) {
  return Case{condition, {clause(boolean(true), whenTrue), clause(boolean(false), whenFalse)}};
}

inline FunDef define(Symbol name, const Lam& function) { return {{{{name}, function.parameters.size()}}, {function}}; }

}  // namespace zemtal::codegen
