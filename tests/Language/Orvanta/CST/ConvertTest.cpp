/*
 * Parses short texts and checks the AST that comes out: spans, comments, headers, operator chains,
 * generated instance names and functional dependencies. The helpers wrap a fragment into a module
 * and take out its declarations, or the type or expression of the first one. They call value() at
 * once, so a text has to parse without errors.
 */
#include <gmock/gmock.h>

#include "Language/Orvanta/CST/Parse.h"
#include "Language/Orvanta/Errors.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

// The text begins on line 2.
List<Declaration> declarationsOf(const std::string& body) {
  return cst::parseModule("M.zt"_sym, "module M where\n" + body).value().declarations;
}

// The prefix takes five columns, so the type begins at 2:6.
Type typeOf(const std::string& text) { return declarationsOf("x :: " + text)[0].get<TypeDeclaration>().tydeclType; }

Expr exprOf(const std::string& text) {
  return declarationsOf("x = " + text)[0].get<ValueDeclaration>().valdeclExpression[0].expr;
}

std::string where(SourceSpan span) { return displayStartEndPosShort(span); }

TEST(Convert, SpansEndAtTheLastRealToken) {
  for (auto [body, span] : {
           std::pair{"x = do\n  a\n  let b = case c of\n        d -> e\n\n-- end\n", "2:1 - 5:15"},
           {"f a | a = 1\n    | b = c\n  where\n  c = 2\n", "2:1 - 5:8"},
           {"class C a b | a -> b\n", "2:1 - 2:21"},
           {"instance C T where\n  m = 1\n", "2:1 - 3:8"},
           {"derive newtype instance C\n", "2:1 - 2:26"},
           // The parentheses of a pair type, and those of a row, are outside every span.
           {"type T = (A, (B, C))", "2:1 - 2:19"},
           {"x :: T -> (a :: A)", "2:1 - 2:18"},
       })
    EXPECT_EQ(where(declSourceSpan(declarationsOf(body)[0])), span) << body;

  EXPECT_EQ(where(annForType(typeOf("(A, B) -> C")).span), "2:7 - 2:17");
  auto constructors = declarationsOf("data T = A a | B b")[0].get<DataDeclaration>().constructors;
  // The span begins at the bar, column 14, and ends after the name B, without the field b.
  EXPECT_EQ(where(constructors[1].dataCtorAnn.span), "2:14 - 2:17");
  Binder negative = declarationsOf("f -1 = 0")[0].get<ValueDeclaration>().valdeclBinders[0];
  // Only the digit is covered, not the minus sign at column 3.
  EXPECT_EQ(where(negative.get<PositionedBinder>().span), "2:4 - 2:5");
}

TEST(Convert, KeepsTheCommentsAboveANode) {
  Module module = cst::parseModule("M.zt"_sym, "{-a-} --b\nmodule M where --c\n--| d\n{--}\nx = 1 {-e\n-}\n").value();
  auto texts = [](List<Comment> comments) {
    return comments.map([](Comment comment) { return comment.match([](auto any) { return any.text.view(); }); });
  };
  EXPECT_THAT(texts(module.comments), ElementsAre("a", "b"));
  // The comment c stands on the line of `where` and is not passed on to x, while {--} counts as a
  // comment with empty text.
  EXPECT_THAT(texts(declSourceAnn(module.declarations[0]).comments), ElementsAre("| d", ""));
  EXPECT_EQ(where(module.span), "2:1 - 5:6");
}

TEST(Convert, ReadsAHeaderWithoutItsBody) {
  // The last line is no valid body, which shows that reading ends with the imports.
  Module header = cst::parseModuleHeader("M.zt"_sym,
                                         "module A.B (T(..), U, module C, kind) where\n"
                                         "import C hiding (type (+), class D) as E\nimport F\n= =")
                      .value();
  EXPECT_EQ(runModuleName(header.name), "A.B");
  EXPECT_EQ(where(header.span), "1:1 - 3:9");
  // T(..) has no constructor list, U has an empty one, and kind is an ordinary value name here.
  EXPECT_THAT(*header.exports,
              ElementsAre(TypeRef{{}, {"T"_sym}, std::nullopt}, TypeRef{{}, {"U"_sym}, List<ProperName>()},
                          ModuleRef{{}, ModuleName("C"_sym)}, ValueRef{{}, Ident("kind"_sym)}));
  ASSERT_EQ(header.declarations.size(), 2);
  const auto& import = header.declarations[0].get<ImportDeclaration>();
  EXPECT_THAT(import.importType.get<Hiding>().refs, ElementsAre(TypeOpRef{{}, {"+"_sym}}, TypeClassRef{{}, {"D"_sym}}));
  EXPECT_EQ(import.qualifier, ModuleName("E"_sym));
}

TEST(Convert, BindsTheLastQuantifiedVariableOutermost) {
  EXPECT_EQ(typeOf("forall a (b :: K). a"), typeOf("∀ (b :: K). forall a. a"));
}

TEST(Convert, NestsOperatorChainsToTheRight) {
  // No precedence is applied yet: a * b + c is held as a * (b + c).
  const auto& first = stripPositions(exprOf("a * b + c")).get<BinaryNoParens>();
  EXPECT_EQ(first.op.get<Op>().name.name, OpName{"*"_sym});
  EXPECT_EQ(first.right.get<BinaryNoParens>().op.get<Op>().name.name, OpName{"+"_sym});
}

TEST(Convert, NamesEveryInstance) {
  // The class name is lowered as a whole and an argument adds the name at its head, without
  // qualifier or arguments: P.ToJson (M.Map k v) gives tojson and Map. A variable adds its own
  // name, as t does, and the string "a-1é" adds a1. If the arguments add nothing, or there are
  // none, Instance is appended.
  for (auto [head, name] : {
           std::pair{"P.ToJson (M.Map k v)", "tojsonMap"},
           {"İÉ t", "i\u0307ét"},
           {"Convert Int (Box a)", "convertIntBox"},
           {"C (a -> b) ((->) a) ((a, b)) {} (T :: K)", "cFunctionFunctionTupleRecordT"},
           {"C \"a-1é\" _", "ca1"},
           {"C ()", "cInstance"},
           {"Partial", "partialInstance"},
       })
    EXPECT_EQ(runIdent(declarationsOf(std::string("instance ") + head)[0].get<TypeInstanceDeclaration>().name), name);

  const auto& second = declarationsOf("instance C A\nelse\ninstance C B")[1].get<TypeInstanceDeclaration>();
  EXPECT_THAT(second.chain, ElementsAre(Ident("cA"_sym), Ident("cB"_sym)));
  EXPECT_EQ(second.chainIndex, Integer(1));
}

TEST(Convert, NumbersTheVariablesOfDependencies) {
  auto dependencies =
      declarationsOf("class C a (b :: K) c | c a -> b, -> a")[0].get<TypeClassDeclaration>().dependencies;
  // Variables are numbered from 0 in the class head, so a is 0, b is 1 and c is 2. The written
  // order `c a` is kept.
  EXPECT_THAT(dependencies[0].fdDeterminers, ElementsAre(2, 0));
  EXPECT_THAT(dependencies[0].fdDetermined, ElementsAre(1));
  EXPECT_THAT(dependencies[1].fdDeterminers, ElementsAre());
}

}  // namespace
}  // namespace orvanta
