#pragma once

// The debug text of Core Erlang trees, for `show`. It spells out what the trees leave implicit: that an expression is
// a single one (`Expr`) and that it has no annotations (`Constr`).

#include "Language/CoreErlang/Syntax.h"
#include "Support/TextForm.h"

namespace core_erlang {

TextForm textForm(const FunName& name);
TextForm textForm(const Var& variable);
TextForm textForm(const Key& key);
TextForm textForm(Const constant);
TextForm textForm(Pat pattern);
TextForm textForm(Expr expr);
TextForm textForm(const Alt& alternative);
TextForm textForm(const TimeOut& timeOut);
TextForm textForm(const TryBranch& branch);

template <class T>
TextForm textForm(const Ann<T>& annotated) {
  if (!annotated.annotations) return positionalForm("Constr", {annotated.node});
  return positionalForm("Ann", {annotated.node, *annotated.annotations});
}

}  // namespace core_erlang
