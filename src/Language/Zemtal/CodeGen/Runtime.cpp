/*
 * Builds the functions that support calls through funs, along with `module_info`. A `'$call'`
 * helper tests whether the fun's arity fits the arguments: if so it calls the fun directly,
 * otherwise it passes the fun and a list of the arguments to `'$apply'`, which sorts out missing
 * and surplus ones. `callHelpers` therefore delivers the two together.
 */
#include "Language/Zemtal/CodeGen/Runtime.h"

#include <fmt/core.h>

#include "Language/CoreErlang/Parser.h"

namespace zemtal::codegen {
namespace {

// Each arity needs a clause of its own. A function that lacks more arguments than this takes them one at a time.
constexpr int kMostMissingArguments = 20;

// For a call whose arguments do not match the arity of its function.
constexpr std::string_view kApplyModule = R"(
module 'apply' [] attributes []
'$apply'/2 = fun (Function, Given) ->
  let <Arity> = call 'erlang':'element'(2, call 'erlang':'fun_info'(Function, 'arity'))
  in case call 'erlang':'-'(Arity, call 'erlang':'length'(Given)) of
    0 when 'true' -> call 'erlang':'apply'(Function, Given)
    {}
    Missing when call 'erlang':'>'(Missing, 0) ->
      fun (Next) -> apply '$apply'/2(Function, call 'erlang':'++'(Given, [Next]))
    _Surplus when 'true' ->
      apply '$apply'/2(call 'erlang':'apply'(Function, call 'lists':'sublist'(Given, Arity)),
                       call 'lists':'nthtail'(Arity, Given))
  end
end)";

// The second placeholder is used twice, as the parameters of the new fun and as the elements
// appended to `Given`, so the two keep the same order. For a function of arity 3 with one argument
// given, two are missing and the clause for 2 returns `fun (A1, A2)`, which then applies the
// function to all three.
constexpr std::string_view kMissingArgumentsClause =
    "{0} when 'true' -> fun ({1}) -> call 'erlang':'apply'(Function, call 'erlang':'++'(Given, [{1}]))\n";

FunDef readApplyHelper() {
  std::string clauses;
  std::string parameters;
  for (int count = 1; count <= kMostMissingArguments; ++count) {
    parameters += fmt::format("{}A{}", count > 1 ? ", " : "", count);
    clauses += fmt::format(kMissingArgumentsClause, count, parameters);
  }
  return parseModule(fmt::format(kApplyModule, clauses)).value().node.definitions.front();
}

// For two arguments this yields `'$call'/3`: if `is_function(Function, 2)` holds it applies
// `Function` to A1 and A2, otherwise it calls `'$apply'(Function, [A1, A2])`. The parameters must
// number one more than the arguments, as `callHelper` puts that arity in the name.
FunDef defineCallHelper(size_t argumentCount, const FunName& apply) {
  std::vector<Var> parameters{{"Function"_sym}};
  for (size_t i = 1; i <= argumentCount; ++i) parameters.push_back({Symbol(fmt::format("A{}", i))});
  Expr function = parameters.front();
  // The first parameter is the fun itself, so it is dropped from what the fun receives.
  List<Expr> arguments = valuesOf(parameters).drop(1);
  Expr fits = remoteCall("erlang"_sym, "is_function"_sym, {function, Literal(LInt{Integer(std::ssize(arguments))})});
  Expr call = ifThenElse(fits, App{function, arguments}, App{apply, {function, EList{arguments}}});
  return {{callHelper(argumentCount)}, {Lam{parameters, call}}};
}

}  // namespace

List<FunDef> moduleInfo(Atom module) {
  // The module's name is built in as the first argument, so `module_info/0` calls
  // `get_module_info/1`, and `module_info/1` calls `get_module_info/2`.
  auto askTheVm = [&](List<Var> parameters) {
    List<Expr> arguments = concat(List<Expr>{atom(module.name)}, valuesOf(parameters));
    return define("module_info"_sym, {parameters, remoteCall("erlang"_sym, "get_module_info"_sym, arguments)});
  };
  return {askTheVm({}), askTheVm({Var{"_0"_sym}})};
}

std::vector<FunDef> callHelpers(const std::set<size_t>& argumentCounts) {
  // The template is parsed at most once per process, and later calls copy the stored definition.
  static const FunDef apply = permanent(readApplyHelper);
  std::vector<FunDef> helpers;
  // The counts come from a set, so no helper is defined twice, and they come out in ascending
  // order.
  for (size_t count : argumentCounts) helpers.push_back(defineCallHelper(count, apply.name.node));
  // Only the `'$call'` helpers refer to `'$apply'` here, so a module that needs none of them gets
  // an empty list.
  if (!helpers.empty()) helpers.push_back(apply);
  return helpers;
}

}  // namespace zemtal::codegen
