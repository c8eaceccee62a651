/*
 * Tests the Core Erlang parser by way of the printer. A text that parses is compared in its
 * printed form, and one that does not by the line, column and message of its error. The helpers
 * return either outcome as one string, so both kinds of case fit in tables of text pairs.
 * Truncated and very deeply nested texts have tests of their own.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Language/CoreErlang/Parser.h"
#include "Language/CoreErlang/Pretty.h"

namespace core_erlang {
namespace {

// The module on one line, or its error.
std::string reprint(const std::string& text) {
  auto module = parseModule(text);
  if (!module) return fmt::format("{}:{}: {}", module.error().line, module.error().column, module.error().message);
  return pretty(module->node, {.layout = PPLayout::PPNoLayout});
}

std::string reprintBody(const std::string& body) {
  std::string text = reprint("module 'm' [] attributes [] 'f'/0 = fun () ->\n" + body + "\nend");
  // The printer writes `fun() ->` without the blank used above. If it is not found, the text is an
  // error message and is returned whole.
  size_t arrow = text.find("fun() ->");
  if (arrow == std::string::npos) return text;
  text.erase(0, text.find_first_not_of(" \n", arrow + 8));
  // The last ` end` is the module's own, so one that closes a `case` in the body stays.
  return text.erase(text.rfind(" end"));
}

// Each text is paired with the one spelling that the printer gives it. `$é` comes back as its code
// 233, and 1e-999 underflows to 0.0. In the variable `É@_1` the letter becomes `@C9@` and the at
// sign `@40@`, both in hexadecimal, after a leading underscore. `inÉ` is read as `in` and a
// variable, unlike `inX` in the next test.
TEST(CoreErlangParser, ReadsTokensInAllTheirSpellings) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{007, +5, -0, 123456789012345678901234567890}", "{7, 5, 0, 123456789012345678901234567890}"},
      {"{1.5, 1e3, 2.5E-3, 1e-999}", "{1.5, 1000.0, 2.5e-3, 0.0}"},
      {"{$%, $$, $é, \"a%'\" , '\"%', [ % nothing\n ]}", "{$%, $$, 233, \"a%'\", '\"%', []}"},
      {"\u00a0'f' % comment\n\u3000/02", "'f'/2"},
      {"let É@_1=1 inÉ@_1", "let <_@C9@@40@_1> = 1 in _@C9@@40@_1"},
      {"~ { } ~", "~{}~"},
      {"((X -| [1]) -| [~{[1|2]=>{}}~])", "((X -| [1]) -| [~{[1|2]=>{}}~])"},
      {"(<(1 -| [])> -| [])", "(<(1 -| [])> -| [])"},
      {"case 1 of X = Y = \"a\" when 'true' -> X end", "case 1 of X = Y = \"a\" when 'true' -> X end"},
      {"receive after 0 -> letrec in 1", "receive after 0 -> letrec in 1"},
  };
  for (const auto& [text, printed] : cases) EXPECT_EQ(reprintBody(text), printed);
}

// Columns count from 1, and a tab moves from column 1 to 9, which is where the number in `\t1e309`
// starts. In `{-1.5}` the integer -1 is read first, so the dot in column 4 is the surprise. The
// body `1 end` closes the module early, which makes the `end` added by reprintBody the unexpected
// one, at 3:1.
TEST(CoreErlangParser, SaysWhereItStops) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"{-1.5}", R"(2:4: unexpected ".", expecting "}")"},
      {"{16#FF}", R"(2:4: unexpected "#", expecting "}")"},
      {"- 1", R"(2:2: unexpected " ", expecting a digit)"},
      {"\t1e309", "2:9: this number is too large for a float"},
      {"'λ\\n'", R"(2:3: unexpected "\\", expecting a closing quote)"},
      {"\"open", R"(2:6: unexpected "\n", expecting a closing quote)"},
      {"$ ", R"(2:2: unexpected " ")"},
      {"$", R"(2:2: unexpected "\n")"},
      {"'f'/ 1", R"(2:5: unexpected " ", expecting an arity)"},
      {"(X)", R"x(2:3: unexpected ")", expecting "-|")x"},
      {"[1,]", R"(2:4: unexpected "]", expecting an expression)"},
      {"<<X>>", R"(2:2: unexpected "<", expecting an expression)"},
      {"~{'a'=>1|M}~", R"(2:9: unexpected "|", expecting "}")"},
      {"case X of end", R"(2:11: unexpected "e", expecting a clause)"},
      {"case X of Y -> 1 end", R"(2:13: unexpected "-", expecting "when")"},
      {"case X of {(1 -| [])} when 'true' -> 1 end", R"(2:13: unexpected "1", expecting a variable)"},
      {"letrec inX", R"(2:10: unexpected "X", expecting end of "in")"},
      {"letrec 'f'/0 = fun () -> 40 inX", R"(2:31: unexpected "X", expecting end of "in")"},
      {"letrecs in 1", R"(2:7: unexpected "s", expecting end of "letrec")"},
      {"lets", R"(2:4: unexpected "s", expecting end of "let")"},
      {"case X of <> when 'true' -> 1 end_", R"(2:34: unexpected "_", expecting end of "end")"},
      {"1 end", R"(3:1: unexpected "e", expecting end of input)"},
  };
  for (const auto& [text, error] : cases) EXPECT_EQ(reprintBody(text), error);
}

// The text ends with the parenthesis that closes the outermost annotation, so even the prefix that
// lacks one character is incomplete. With a blank at the end, that prefix would be a whole module
// and the loop would fail.
TEST(CoreErlangParser, RefusesEveryTruncatedText) {
  const std::string text =
      "(module 'm' ['f'/1] attributes ['a' = [$a, \"s\"]] ('f'/1 -| []) = (fun (X) -> try case <X> of "
      "(<~{K := #{#<B>(8)}#}~> when 'true' -> apply fun 'm':'f'/1(1.0e3) -| []) end of Y -> receive Z when Z -> "
      "call 'a':'b'([Y|Z]) after 0 -> let <> = <> in 1 catch <C, R> -> do primop 'p'() {} -| []) end -| [])";
  // The whole text has to parse, or the refusal of its prefixes would prove nothing.
  EXPECT_TRUE(parseModule(text));
  for (size_t size = 0; size < text.size(); ++size) EXPECT_FALSE(parseModule(text.substr(0, size))) << size;
}

// Five million open braces must give an error and not overflow the stack. The message comes after
// a position, so only its end is compared.
TEST(CoreErlangParser, RefusesNestingBeyondItsStack) {
  EXPECT_THAT(reprintBody(std::string(5'000'000, '{')), testing::EndsWith("this is nested too deeply"));
}

}  // namespace
}  // namespace core_erlang
