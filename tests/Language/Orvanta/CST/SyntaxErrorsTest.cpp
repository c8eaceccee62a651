/*
 * Parses faulty modules and compares the errors as text. describe turns a result into its errors
 * with their spans, joined by semicolons, or into an empty string on success, and expectErrors
 * runs a table of bodies through it. An error that leaves the parser no way on ends the list,
 * while one that the grammar lets pass is noted and parsing continues, so a text can give several.
 * The last tests cover the header, the lifetime of errors and very deep nesting.
 */
#include <gtest/gtest.h>

#include "Language/Orvanta/CST/Parse.h"
#include "Language/Orvanta/Errors.h"
#include "Support/CopyOut.h"
#include "Support/Join.h"

namespace orvanta {
namespace {

using Table = std::vector<std::pair<std::string, std::string>>;

std::string describe(const Result<Module>& parsed) {
  if (parsed) return "";
  // Each message is taken to be a parse error with a span, since neither get nor front is guarded
  // by a check.
  return join(parsed.error(), "; ", [](const ErrorMessage& message) {
    return displayStartEndPosShort(errorSpan(message)->front()) + ' ' +
           prettyPrintErrorMessage(message.body.get<ErrorParsingCSTModule>().error);
  });
}

// Each text begins on line 2.
void expectErrors(const Table& table) {
  for (const auto& [body, expected] : table)
    EXPECT_EQ(describe(cst::parseModule("M.zt"_sym, "module M where\n" + body)), expected) << body;
}

// The leading blank separates the message from the position it is appended to.
const std::string kIndentation = " Unexpected or mismatched indentation";
const std::string kWildcard = " Unexpected wildcard in type; type wildcards are only allowed in value annotations";

TEST(SyntaxErrors, StopAtTheFirstTokenThatCannotContinue) {
  // The indentation message has an empty span, as in 2:5 - 2:5, while the other errors cover the
  // whole token: `<-` is 2:7 - 2:9.
  expectErrors({
      {"x = )", "2:5 - 2:5" + kIndentation},
      {"x =\n", "3:1 - 3:1" + kIndentation},
      {"x = (1", "2:7 - 2:7" + kIndentation},
      {"x = (do)", "2:8 - 2:8" + kIndentation},
      {"x = [a, ]", "2:9 - 2:10 Unexpected token ']'"},
      {"x = a <- b", "2:7 - 2:9 Unexpected \"<-\" in expression, perhaps due to a missing 'do' or 'ado' keyword"},
      {"x = do let a = 1 in a", "2:18 - 2:20 Unexpected token 'in'"},
      {"x = r { a { b: 1 } }", "2:14 - 2:15 Unexpected token ':'"},
      {"x = { M.do: 1 }", "2:7 - 2:11 Unexpected token 'M.do'"},
      {"x = { M.ado }", "2:7 - 2:12 Unexpected token 'M.ado'"},
      {"x = r.M.do", "2:7 - 2:11 Unexpected token 'M.do'"},
      {"f (a - b) = a", "2:8 - 2:9 Unexpected token 'b'"},
      {"f | a :: T = a", "2:7 - 2:9 Unexpected token '::'"},
      {"x :: List (A, B)", "2:13 - 2:14 Unexpected token ','"},
      {"x :: (T a :: K)", "2:11 - 2:13 Unexpected token '::'"},
      {"x :: forall . T", "2:13 - 2:14 Unexpected token '.'"},
      {"class Eq a <= Ord a", "2:12 - 2:14 Unexpected token '<='"},
      {"class Eq a => M.C a", "2:15 - 2:18 Unexpected token 'M.C'"},
      {"import A ()", "2:11 - 2:12 Unexpected token ')'"},
  });
}

TEST(SyntaxErrors, AreGatheredWhereTheGrammarIsTooWide) {
  // The wildcard in the first text is noted and parsing goes on to the second `=`, where it stops.
  // Wildcards are reported in the constraint of an instance but not in its head: of D _ => E _
  // only the one at 5:12 is named.
  expectErrors({
      {"type T = _ = 2", "2:10 - 2:11" + kWildcard + "; 2:12 - 2:13 Unexpected token '='"},
      {"data T = A _ | B { a :: ?h }",
       "2:12 - 2:13" + kWildcard +
           "; 2:25 - 2:27 Unexpected hole in type; type holes are only allowed in value annotations"},
      {"newtype N = N _\nclass C a where\n  m :: _\ninstance D _ => E _",
       "2:15 - 2:16" + kWildcard + "; 4:8 - 4:9" + kWildcard + "; 5:12 - 5:13" + kWildcard},
      {"type T = C _ (L _) => a", "2:12 - 2:13" + kWildcard},
      {"x :: C (forall a. a) => T", "2:9 - 2:15 Unexpected token 'forall'"},
      {"x :: (C a, D b) => T", "2:7 - 2:15 Expected constraint, saw type"},
      {"class C a | a -> b", "2:18 - 2:19 Unknown type variable in functional dependency"},
      {"f (g x) = 1", "2:4 - 2:5 Expected pattern, saw expression"},
      {"x = M.case M.then { forall, as }",
       "2:5 - 2:11 Expected variable, saw keyword; 2:21 - 2:27 Expected variable, saw keyword"},
      {"x = A_b.c", "2:5 - 2:10 Invalid module name; underscores and primes are not allowed in module names"},
      {"f { a = b } = { c = 1 }", "2:7 - 2:8 Expected ':', saw '='; 2:19 - 2:20 Expected ':', saw '='"},
      {"x = f { a, b = 1 }", "2:12 - 2:17 Expected ':', saw '='"},
      {"x = r { a = 1, b, c: 2 }", "2:16 - 2:17 Expected record update, saw pun; 2:20 - 2:21 Expected '=', saw ':'"},
      {"x = { \"a\", if }", "2:7 - 2:10 Unexpected quoted label in record pun, perhaps due to a missing ':'"},
      {"x = 1\nimport A (b) as C", "3:1 - 3:18 Expected declaration, saw 'import'"},
      {"x = 1\nelse instance C T", "3:1 - 3:5 Expected declaration, saw 'else'"},
      {"instance C T\nelse instance A.C U\nelse x = 1",
       "3:15 - 3:18 All instances in a chain must implement the same type class; "
       "4:1 - 4:5 Expected declaration, saw 'else'"},
  });
}

TEST(SyntaxErrors, OfAnAttemptStayOnlyIfItSucceeds) {
  // The start of a statement, such as f a, can be a pattern or an expression. Read as a pattern it
  // is an error, which is dropped if no `<-` follows and kept if `<-` shows that a pattern was
  // meant. The lexical error of 007 is reported even though the attempt at a pattern succeeds.
  expectErrors({
      {"x = do f a", ""},
      {"x = do f a <- b", "2:8 - 2:9 Expected pattern, saw expression"},
      {"x | f a, g b <- c = 1", "2:10 - 2:11 Expected pattern, saw expression"},
      {"class C _", "2:9 - 2:10 Unexpected token '_'"},
      {"x = do a <- 007", "2:14 - 2:15 Unexpected leading zeros"},
      {"x | a <- 007 = 1", "2:11 - 2:12 Unexpected leading zeros"},
      {"class A a => ;", "2:14 - 2:15 Unexpected ;"},
  });
}

TEST(SyntaxErrors, AndLexicalErrorsHideWhatComesLater) {
  // In the first text the parser stops at 2:5, so 007 on the next line is not reported. The error
  // for M.case needs another token after it: with `a` in between both errors are listed, but
  // directly before `;` only the lexical one.
  expectErrors({
      {"x = = 1\ny = 007", "2:5 - 2:6 Unexpected token '='"},
      {"x = M.case;", "2:11 - 2:12 Unexpected ;"},
      {"x = M.case a;", "2:5 - 2:11 Expected variable, saw keyword; 2:13 - 2:14 Unexpected ;"},
      {"x = r.M.do;", "2:11 - 2:12 Unexpected ;"},
      {"x = { M.ado;", "2:12 - 2:13 Unexpected ;"},
  });
}

TEST(SyntaxErrors, IncludeTuplesThatAreNoPairs) {
  const std::string notAPair = " A tuple must have exactly two components";
  // Errors come in the order of their start, so the outer tuple at 2:15 precedes the () inside it
  // at 2:19.
  expectErrors({
      {"x = ()", "2:5 - 2:7" + notAPair},
      {"f (a, b, c) = (1, (), 3)", "2:3 - 2:12" + notAPair + "; 2:15 - 2:25" + notAPair + "; 2:19 - 2:21" + notAPair},
  });
}

TEST(SyntaxErrors, BelongToTheHeaderOrToTheBody) {
  auto header = [](std::string_view text) { return describe(cst::parseModuleHeader("M.zt"_sym, text)); };
  auto whole = [](std::string_view text) { return describe(cst::parseModule("M.zt"_sym, text)); };
  EXPECT_EQ(header(""), "1:1 - 1:1 Unexpected end of input");
  // The header is read up to the first token after its imports. Here that is x, so the `;` behind
  // it is not reached; in the next text the `;` itself is that token.
  EXPECT_EQ(header("module M where\nimport A\nx;"), "");
  EXPECT_EQ(header("module M where\nimport A\n;"), "3:1 - 3:2 Unexpected ;");
  // The import opens the module's block at column 3, and x at column 1 is outside it. Only reading
  // the whole module reports that.
  EXPECT_EQ(header("module M where\n  import A\nx"), "");
  EXPECT_EQ(whole("module M where\n  import A\nx"), "3:1 - 3:2 Unexpected token 'x'");
  // The error in the module's name stands alone: the second `=` in the body is not reported.
  EXPECT_EQ(whole("module M' where\nx = ="),
            "1:8 - 1:10 Invalid module name; underscores and primes are not allowed in module names");
}

TEST(SyntaxErrors, OutliveTheTextAndTheArena) {
  Arena& outer = Arena::current();
  // outer is taken before the lambda enters the scope of its own arena, and the errors are copied
  // there before that arena and the temporary text are gone. Thirty digits fit no 64-bit integer,
  // so the token has to survive with a big number in it.
  MultipleErrors errors = [&] {
    Arena arena;
    ArenaScope scope(arena);
    return copyOut(cst::parseModule("M.zt"_sym, std::string("module 123456789012345678901234567890")).error(), outer);
  }();
  EXPECT_EQ(prettyPrintError(errors.front().body.get<ErrorParsingCSTModule>().error),
            "Unexpected token '123456789012345678901234567890' at line 1, column 8");
}

TEST(SyntaxErrors, IncludeBlocksThatAreNestedWithoutEnd) {
  std::string text = "module M where\nx = ";
  // Each `do` opens a block inside the previous one. Nesting this deep ends in an exception, not
  // in an error inside the Result.
  for (int depth = 0; depth < 30'000; ++depth) text += "do ";
  EXPECT_THROW(std::ignore = cst::parseModule("M.zt"_sym, text), NestingTooDeep);
}

}  // namespace
}  // namespace orvanta
