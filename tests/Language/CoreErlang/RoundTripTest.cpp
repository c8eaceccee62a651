// What `erlc +to_core` writes must mean the same once it has been read and printed, or merged into a module.

#include <gtest/gtest.h>

#include "Cli/External.h"
#include "Harness/ErlangVm.h"
#include "Harness/MemoryBuild.h"
#include "Harness/TemporaryDirectory.h"
#include "Language/CoreErlang/Parser.h"
#include "Language/CoreErlang/Pretty.h"

namespace zemtal::testing {
namespace {

// The message is sent before the list is evaluated, so the first wait() finds {ping, 41} and gives
// 42, while the second finds an empty mailbox and gives timeout at once. sum(a, b) falls through
// to the last clause of sum/2, and adder(1, 2) runs Loop(1) = 1 + Loop(0) = 1 + 2 = 3.
constexpr std::string_view kErlang = R"(
-module('Main').
-export([main/0]).

main() ->
    self() ! {ping, 41},
    [sum([1, 2, 3]), [X * X || X <- [1, 2, 3], X =/= 2], wait(), wait(), divide(1, 0), divide(3, 2), sum(a, b),
     lists:map(fun sign/1, [-2, 0, 5]), lists:map(fun erlang:abs/1, [-1]), field(#{key => "text"}), adder(1, 2),
     element(1, catch sign(atom)), <<"bytes">>].

sum(Numbers) -> sum(Numbers, 0).
sum([First | Rest], Total) -> sum(Rest, First + Total);
sum([], Total) -> Total;
sum(_, _) -> 'not a list'.

wait() -> receive {ping, N} -> N + 1 after 0 -> timeout end.
divide(A, B) -> try A / B catch error:Reason -> Reason end.
sign(N) when is_integer(N), N < 0 -> -1;
sign(N) when is_integer(N) -> min(N, 1).
field(Whole = #{key := Value}) -> {Value, map_size(Whole)}.
adder(A, B) -> (fun Loop(0) -> B; Loop(N) -> 1 + Loop(N - 1) end)(A).
)";

// One entry per element of main's list, in its order. 'EXIT' is the first element of the tuple
// that catch makes of the function_clause error, since sign/1 takes integers only.
constexpr std::string_view kValue =
    R"([6,[1,9],42,timeout,badarith,1.5,'not a list',[-1,0,1],[1],{"text",1},3,'EXIT',<<"bytes">>])";

std::string compileToCore(std::string_view erlang) {
  TemporaryDirectory directory;
  directory.write("Main.erl", erlang);
  runExternal("erlc", {"+to_core", "-o", directory.path(), directory / "Main.erl"});
  return orvanta::readFile(directory / "Main.core");
}

TEST(CoreErlangRoundTrip, KeepsTheMeaningOfCompiledErlang) {
  std::string core = compileToCore(kErlang);
  auto module = core_erlang::parseModule(core);
  ASSERT_TRUE(module) << module.error().line << ": " << module.error().message << '\n' << core;
  // Main.zt only declares main and Main.core supplies its definition, so the merged text has to
  // contain the compiled Erlang.
  MemoryBuild merged =
      buildInMemory({{"Main.zt", "module Main where\nforeign import main :: Integer\n"}, {"Main.core", core}});
  ASSERT_EQ(merged.errors, "");

  // Three texts of one module run under the name Main: printed with the default layout, printed
  // without layout, and merged by the build. Each has to give kValue.
  std::vector<Program> programs;
  for (const std::string& text :
       {pretty(module->node), pretty(module->node, {.layout = core_erlang::PPLayout::PPNoLayout}),
        merged.generated.begin()->second.core})
    programs.push_back({{{"Main", text}}, std::string(kValue)});
  for (const Execution& execution : runOnErlangVm(programs)) EXPECT_EQ(execution.value, kValue);
}

}  // namespace
}  // namespace zemtal::testing
