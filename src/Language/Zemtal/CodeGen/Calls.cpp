// References and applications. Zemtal's functions are curried, and the VM's have one arity each.

#include <charconv>

#include "Language/Zemtal/CodeGen/Generator.h"
#include "Language/Zemtal/CodeGen/Runtime.h"
#include "Language/Zemtal/CodeGen/Unused.h"

namespace zemtal::codegen {
namespace {

// A call with as many arguments as the function has parameters.
Expr callExactly(Expr function, List<Expr> arguments) {
  const auto* imported = function.as<ExtFun>();
  if (imported == nullptr) return App{function, arguments};
  return remoteCall(imported->module.name, imported->function.atom.name, arguments);
}

size_t arityOf(const Expr& topLevel) {
  return topLevel.is<FunName>() ? topLevel.get<FunName>().arity : topLevel.get<ExtFun>().function.arity;
}

// The number of a variable of the translation, which `freshVariable` names `_` and the number.
size_t numberOf(const Var& variable) {
  std::string_view digits = variable.name.view().substr(1);
  size_t number = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return number;
}

}  // namespace

Referent Generator::resolve(const corefn::Var& variable) {
  const Referent* local = variable.name.module ? nullptr : locals_.find(variable.name.name);
  std::optional<Referent> referent = local != nullptr ? *local : topLevel_.refer(variable.name);
  if (!referent) failUnresolved(stateFor(variable.name.module), variable.name);
  if (local != nullptr) noteUse(*local);
  return *referent;
}

// A local function stands for the values of its group. One of a group that is still being written stands for none.
void Generator::noteUse(const Referent& local) {
  if (frames_.empty()) return;
  Frame& frame = frames_.back();
  auto capture = [&](size_t value) {
    if (value < frame.firstVariable) frame.values.insert(value);
  };
  if (const auto* value = local.expr.as<Var>()) return capture(numberOf(*value));
  const auto* function = local.expr.as<FunName>();
  auto group = function != nullptr ? groupValues_.find(function->atom.name) : groupValues_.end();
  if (group == groupValues_.end()) return;
  for (size_t value : *group->second) capture(value);
}

GState Generator::stateFor(std::optional<orvanta::ModuleName> sought) const {
  GState state = topLevel_.stateFor(sought);
  for (const auto& [name, local] : locals_.bindings()) {
    if (local.kind == Referent::Kind::Value)
      state.localVariables[symbolOf(name)] = std::stoul(local.expr.get<Var>().name.str().substr(1));
    else
      state.localFunctions[symbolOf(name)] = {local.arity, local.expr};
  }
  state.nextVariable = nextVariable_;
  return state;
}

Expr Generator::referenceToErl(const Referent& referent) {
  if (referent.kind == Referent::Kind::Value) return referent.expr;
  if (referent.arity == 0) return callExactly(referent.expr, {});
  return referent.kind == Referent::Kind::TopLevel ? referent.expr : awaitArguments(referent.expr, {}, referent.arity);
}

Expr Generator::appToErl(corefn::Expr application) {
  corefn::Expr head = application;
  std::vector<corefn::Expr> given;
  while (const auto* link = head.as<corefn::App>()) {
    given.push_back(link->argument);
    head = link->function;
  }
  std::ranges::reverse(given);

  Expr function;
  if (const auto* variable = head.as<corefn::Var>()) {
    Referent callee = resolve(*variable);
    if (callee.arity == given.size()) return callExactly(callee.expr, exprsToErl(given));
    if (callee.kind == Referent::Kind::LocalOrForeign && callee.arity > 0)
      return callValue(callee.expr, exprsToErl(given));
    function = referenceToErl(callee);
  } else {
    function = exprToErl(head);
  }
  if (!function.is<FunName, ExtFun>()) return callValue(function, exprsToErl(given));
  if (given.size() >= arityOf(function)) return callTopLevel(function, exprsToErl(given));
  // The arguments are computed in the fun that awaits the others.
  Captures captures(*this);
  Lam awaiting = callTopLevel(function, exprsToErl(given)).get<Lam>();
  return checkArity(awaiting, application.get<corefn::App>().ann.span, captures.count());
}

Expr Generator::callTopLevel(Expr function, List<Expr> arguments) {
  size_t arity = arityOf(function);
  if (arguments.size() < arity) return awaitArguments(function, arguments, arity - arguments.size());
  Expr result = callExactly(function, arguments.take(arity));
  return arguments.size() == arity ? result : callValue(result, arguments.drop(arity));
}

Expr Generator::callValue(Expr function, List<Expr> arguments) {
  const auto* lambda = function.as<Lam>();
  if (lambda != nullptr && lambda->parameters.size() == arguments.size()) return App{function, mayGoUnused(arguments)};
  // A helper takes the function as well as the arguments, and awaits or splits them whatever its arity, so a longer
  // call is made in parts.
  if (size_t most = kMostParameters - 1; arguments.size() > most)
    return callValue(callValue(function, arguments.take(most)), arguments.drop(most));
  helperCalls_.insert(arguments.size());
  return App{callHelper(arguments.size()), concat(List{function}, arguments)};
}

// The arguments that were given are evaluated anew at each call of the result.
Lam Generator::awaitArguments(Expr function, List<Expr> given, size_t missing) {
  List<Var> parameters = freshVariables(missing);
  return {parameters, callExactly(function, concat(given, valuesOf(parameters)))};
}

}  // namespace zemtal::codegen
