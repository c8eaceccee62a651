#include <gmock/gmock.h>

#include "Language/CoreErlang/Parser.h"
#include "Language/CoreErlang/Pretty.h"

namespace core_erlang {
namespace {

using testing::HasSubstr;

Module moduleOf(Expr body) { return {.name = {"m"_sym}, .definitions = {{{{{"f"_sym}, 0}}, {body}}}}; }

// The lines between the head of the one definition and the end of the module, less their common indentation.
std::string print(Expr body) {
  std::string text = pretty(moduleOf(body));
  text.erase(0, text.find("=\n") + 1);
  text.erase(text.rfind("\nend"));
  for (size_t at = 0; (at = text.find("\n    ", at)) != std::string::npos;) text.erase(++at, 4);
  return text.substr(1);
}

Expr read(const std::string& text) {
  Module module = parseModule("module 'm' [] attributes [] 'f'/0 = fun () -> " + text + " end").value().node;
  return module.definitions.front().function.node.get<Lam>().body;
}

TEST(CoreErlangPretty, LaysOutEachConstruct) {
  const std::string wide = "'" + std::string(28, 'w') + "'";
  const std::vector<std::string> layouts = {
      "{[], [X, Y], [X,Y|T], ~{'a'=>1, 'b'=>-2}~, #{#<X>(S, U)}#, 'f'/2}",
      "<fun 'lists':'map'/2, fun() -> apply F(X), primop 'p'(1, 2)>",
      "do call 'erlang':'+' (X, Y) catch 'a'",
      "let <X, Y> = <1, 2>\nin let <> = <>\n   in X",
      "letrec 'f'/0 =\n           fun() -> X\n       'g'/0 =\n           fun() -> Y\nin\nX",
      "fun(X) ->\n    case <X> of\n        <Y = {~{'a':=Z}~}> when 'true' ->\n            Y\n    end",
      "try X\nof <Y> ->\n    Y\ncatch <C, R, S> ->\n    R",
      "receive\n    (X when 'true' ->\n         X\n     -| ['a', {1}])\nafter\n    'infinity' ->\n        'true'",
      // What is too wide for the ribbon: a list is filled, and the arguments of a call get a line of their own.
      "[" + wide + ", " + wide + ",\n " + wide + "]",
      "call 'm':'f'\n(" + wide + ", " + wide + ")",
      // Nothing shares a line with an item of several lines.
      "{1,\n let <X> = 1\n in X,\n 2, 3}",
      // A line that ends before the next one would begin is continued.
      "case\n{" + wide + ", " + wide + "}\nof  X   when {" + wide + ",\n              " + wide + "} ->\n        X\nend",
  };
  for (const std::string& layout : layouts) EXPECT_EQ(print(read(layout)), layout);
}

TEST(CoreErlangPretty, LaysOutModules) {
  const std::string text =
      "module 'm' ['first_function'/1, 'second_function'/2]\n    attributes ['vsn' = [1]]\n"
      "'f'/0 =\n    fun() ->\n        let <X> = 1\n        in X\nend";
  Module module = parseModule(text).value().node;
  EXPECT_EQ(pretty(module), text);
  module.exports = {};
  EXPECT_EQ(
      pretty(module, {.layout = PPLayout::PPNoLayout}),
      "module 'm' [] attributes ['vsn' = [1]] 'f'/0 = fun() ->\n" + std::string(47, ' ') + "let <X> = 1 in X end");
  EXPECT_THAT(pretty(module, {.defIndent = 10}), HasSubstr("\n'f'/0 =   fun() ->\n"));
}

TEST(CoreErlangPretty, WritesLiteralsAsErlcReadsThem) {
  const std::vector<std::pair<Literal, std::string>> cases = {
      {LAtom{{"it's a\\b\n\x7fλ"_sym}}, R"('it\'s a\\b\012\177λ')"},
      {LString{"a\"\\'\b\t\n\v\f\r"_sym}, R"("a\"\\'\b\t\n\v\f\r")"},
      {LString{"é1"_sym}, "[233, 49]"},
      {LString{"\a"_sym}, "[7]"},
      {LChar{'%'}, "$%"},
      {LChar{' '}, "32"},
      {LChar{'\\'}, "92"},
      {LChar{U'é'}, "233"},
      {LFloat{1e7}, "1.0e7"},
  };
  for (const auto& [literal, text] : cases) EXPECT_EQ(print(literal), text);
}

TEST(CoreErlangPretty, TextGrowsInStepWithDeepNesting) {
  constexpr size_t kDepth = 20'000;
  Expr expr = Literal(LNil{});
  for (size_t i = 0; i < kDepth; ++i) expr = ModCall{Var{"M"_sym}, Var{"F"_sym}, {Lam{{}, expr}, Var{"X"_sym}}};
  EXPECT_LT(pretty(moduleOf(expr)).size(), kDepth * 1000);
}

}  // namespace
}  // namespace core_erlang
