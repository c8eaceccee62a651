/*
 * Builds two kinds of function as Core Erlang syntax: `module_info` directly from expressions, and
 * `'$apply'` by filling generated clauses into a text template and parsing the result.
 * `applyHelper` does the filling and parsing once, on its first call, and hands out the same
 * definition afterwards.
 */
#include "Language/Zemtal/CodeGen/Prelude.h"

#include <fmt/core.h>

#include "Language/CoreErlang/Parser.h"

namespace zemtal::codegen {
namespace {

// Each arity needs a clause of its own. A function that lacks more arguments than this takes them one at a time.
constexpr int kMostMissingArguments = 20;

// The `{}` is a gap for `fmt::format`, so a literal brace added to this text would have to be
// doubled. With arity 1 and three arguments given, the difference is -2: the function gets the
// first argument, and its result goes through `'$apply'` again with the other two.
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

constexpr std::string_view kMissingArgumentsClause =
    "{0} when 'true' -> fun ({1}) -> call 'erlang':'apply'(Function, call 'erlang':'++'(Given, [{1}]))\n";

FunDef readApplyHelper() {
  std::string clauses;
  std::string parameters;
  for (int count = 1; count <= kMostMissingArguments; ++count) {
    // The list grows from round to round: "A1", then "A1, A2", so the clause for a count takes
    // exactly that many parameters.
    parameters += fmt::format("{}A{}", count > 1 ? ", " : "", count);
    clauses += fmt::format(kMissingArgumentsClause, count, parameters);
  }
  return parseModule(fmt::format(kApplyModule, clauses)).value().node.definitions.front();
}

}  // namespace

List<FunDef> moduleInfo(Atom module) {
  auto askTheVm = [&](List<Var> parameters) {
    List<Expr> arguments = concat(List<Expr>{atom(module.name)}, valuesOf(parameters));
    return define("module_info"_sym, {parameters, remoteCall("erlang"_sym, "get_module_info"_sym, arguments)});
  };
  return {askTheVm({}), askTheVm({Var{"_0"_sym}})};
}

const FunDef& applyHelper() {
  static const FunDef helper = permanent(readApplyHelper);
  return helper;
}

}  // namespace zemtal::codegen
