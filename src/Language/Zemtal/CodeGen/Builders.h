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

/// The annotations of code that `erlc` is to take for the compiler's own, of which it gives no warning.
inline List<Const> theCompilersOwn() { return {atom("compiler_generated"_sym)}; }

inline Expr asTheCompilersOwn(Expr node) { return Ann<Expr>{node, theCompilersOwn()}; }

/// A clause that has no guard. It is marked as the compiler's own, so that `erlc` does not warn, without a position,
/// of a clause that it can tell is never reached: the checker has already warned of those that the source holds, and
/// the others, such as the `false` branch of `if true`, are no fault.
inline Ann<Alt> clause(Pat patterns, Expr body) { return {{patterns, boolean(true), body}, theCompilersOwn()}; }

inline Expr ifThenElse(Expr condition, Expr whenTrue, Expr whenFalse) {
  return Case{condition, {clause(boolean(true), whenTrue), clause(boolean(false), whenFalse)}};
}

inline FunDef define(Symbol name, const Lam& function) { return {{{{name}, function.parameters.size()}}, {function}}; }

}  // namespace zemtal::codegen
