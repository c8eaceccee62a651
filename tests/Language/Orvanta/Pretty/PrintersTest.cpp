// The printers at work on trees as the parser leaves them.

#include <gtest/gtest.h>

#include "Language/Orvanta/CST/Parse.h"
#include "Language/Orvanta/Errors/Fixtures.h"
#include "Language/Orvanta/Pretty/Binders.h"
#include "Language/Orvanta/Pretty/CustomErrors.h"
#include "Language/Orvanta/Pretty/Kinds.h"
#include "Language/Orvanta/Pretty/Types.h"
#include "Language/Orvanta/Pretty/Values.h"
#include "Support/Join.h"

namespace orvanta::fixtures {
namespace {

// The examples fill this by position, so the order of the fields matters; leaving out the last one
// prints without a limit.
struct Example {
  std::string source;
  std::string printed;
  int64_t depth = kUnlimitedDepth;
};

// Wraps the text in a module and takes the last declaration, which must be of the kind wanted. A
// syntax error throws with the source attached, so that a mistyped example is easy to find.
template <class Wanted>
Wanted parse(const std::string& declaration) {
  Result<Module> module = cst::parseModule("A.zt"_sym, "module A where\n" + declaration);
  if (!module) throw std::invalid_argument(prettyPrintMultipleErrors(kPlain, module.error()) + declaration);
  return module->declarations.back().get<Wanted>();
}

Type parseType(const std::string& source) { return parse<TypeDeclaration>("x :: " + source).tydeclType; }
Expr parseExpr(const std::string& source) { return parse<ValueDeclaration>("x = " + source).valdeclExpression[0].expr; }

// Drops the blanks at the end of each row, so that expected texts need none. On a blank row the
// search gives npos, which wraps to 0 when 1 is added and leaves an empty row.
std::string textOf(Box box) {
  return join(box.lines(), "\n", [](const std::string& row) { return row.substr(0, row.find_last_not_of(' ') + 1); });
}

TEST(Printers, Kinds) {
  // Each kind must print exactly as it was written, qualifiers included, whereas types and
  // expressions lose theirs.
  for (std::string source : {"(Type -> Type) -> # Type -> Type", "# (Type -> Prim.RowList.RowList)", "# # A.K"})
    EXPECT_EQ(prettyPrintKind(parse<ExternDataDeclaration>("foreign import data T :: " + source).kind), source);
  EXPECT_EQ(prettyPrintKind(FunKind{{}, KUnknown{{}, 12}, kindType}), "k12 -> Type");
}

TEST(Printers, Types) {
  // Doubled parentheses shrink to one pair, and nested quantifiers merge with the inner variable
  // first. Fields are sorted by label, but the two named b keep their order, B before C. The
  // number is the depth allowed: with 3, a -> b -> c -> d still shows and the rest becomes "...";
  // with 0, plain names remain while the record is cut.
  Example examples[] = {
      {"M.F a (G b) _ ?h \"s\"", "F a (G b) _ ?h \"s\""},
      {"((a -> b)) -> (c) -> forall d. d", "(a -> b) -> (c) -> (forall d. d)"},
      {"(a -> b)", "a -> b"},
      {"forall a (f :: Type -> Type). M.C (f a) => D => a", "forall a (f :: Type -> Type). C (f a) => D => a"},
      {"forall a. forall b. a", "forall b a. a"},
      {"F (G :: Type)", "F (G :: Type)"},
      {"a M.+ F b", "a M.+ F b"},
      {"{}", "Record ()"},
      {"{ b :: B, \"A b\" :: A, b :: C | r }", "{ \"A b\" :: A\n, b :: B\n, b :: C\n| r\n}"},
      {"F { a :: A } b", "F\n  { a :: A\n  }\n  b"},
      {"forall r. C { a :: A } => ({ a :: A } -> b) -> c",
       "forall r.\n"
       "  C\n"
       "    { a :: A\n"
       "    }\n"
       "   => ({ a :: A\n"
       "       }\n"
       "       -> b\n"
       "      )\n"
       "      -> c"},
      {"a -> b -> c -> d -> e -> f", "a -> b -> c -> d -> ...", 3},
      {"F a { b :: B } c", "F a ... c", 0},
      {"forall a b. C (F a) => D a => a -> F b", "forall a b. C ... => D a => a -> ...", 1},
  };
  for (const auto& [source, printed, depth] : examples) EXPECT_EQ(textOf(typeAsBox(depth, parseType(source))), printed);
}

TEST(Printers, UnicodeSymbolsStayOutOfKindsFieldsAndConstraints) {
  Type type = parseType("forall (f :: Type -> Type). C (a -> b) => (F :: K) -> { x :: a -> b }");
  EXPECT_EQ(textOf(typeAsBox(kUnlimitedDepth, type, {.unicode = true})), text(R"(
∀ (f ∷ Type -> Type).
  C (a -> b) ⇒ (F ∷ K)
               → { x ∷ a -> b
                 })"));
}

TEST(Printers, Documents) {
  auto render = [](const std::string& source) -> std::string {
    // The parser leaves Text, Beside and the like unqualified, so they are moved into the module
    // of type errors here, and parentheses are removed. A name that has a module keeps it, which
    // is why M.Text below makes no document.
    Type document = everywhereOnTypes(parseType(source), [](Type type) {
      if (const auto* named = type.as<TypeConstructor>(); named != nullptr && !named->name.module)
        return srcTypeConstructor({constants::PrimTypeError, named->name.name});
      return type.is<ParensInType>() ? type.get<ParensInType>().type : type;
    });
    return textOf(toTypelevelString(document).value_or("no document"));
  };
  // Beside sets the second row of the record under its first, after "in ". A label is quoted only
  // where it has to be: x' stays bare and X does not.
  EXPECT_EQ(render(R"(Above (Beside (Text "in ") (Quote { a :: b })) (Beside (QuoteLabel "x'") (QuoteLabel "X")))"),
            "in { a :: b\n   }\nx'\"X\"");
  for (const char* source : {R"(Beside "a" b)", R"(Above "a")", R"(M.Text "a")", "QuoteLabel a"})
    EXPECT_EQ(render(source), "no document") << source;
}

TEST(Printers, Binders) {
  // The field a is written out as a: a, and the annotation on x is dropped. Numbers take exponent
  // form when small (0.01 gives 1.0e-2, 100.0 stays), and é is escaped by its decimal code, 233.
  Example examples[] = {
      {"M.J (K _ N) w@(L x)", "J (K _ N) w@(L x)"},
      {"[[], {}, J x]", "[ [  ], {  }, J x ]"},
      {"{ a, \"B\": (true, x :: T) }", "{ a: a, \"B\": ( true, x ) }"},
      {"J x M.: xs", "(J x) : xs"},
      {R"(J 12 0.01 100.0 'é' '\'' "a\n")", R"(J 12 1.0e-2 100.0 '\233' '\'' "a\n")"},
  };
  for (const Example& example : examples) {
    // Positions are stripped first because get needs the Case itself, not a wrapper around it.
    Case match = stripPositions(parseExpr("case y of " + example.source + " -> z")).get<Case>();
    EXPECT_EQ(prettyPrintBinder(match.alternatives[0].caseAlternativeBinders[0]), example.printed);
  }
}

TEST(Printers, Expressions) {
  // Operators have not been given their precedence yet, so they print in a flat row. A lambda of
  // two parameters becomes two lambdas. In a let, a plain value is shown, while a function or a
  // pattern binding appears as "...". With depth 0 the application f a is cut but the argument b
  // is still printed.
  Example examples[] = {
      {"M.f M.J (g _ :: T) ?h", "((f J) (g _)) (?h)"},
      {"-a M.+ (+) `f` b.c.d", "(-a) + + `f` (b.c).d"},
      {"[[1, 2], [], (a, { b: 'c' })]", "[ [ 1\n  , 2\n  ]\n, []\n, ( a\n  , { b: 'c'\n    }\n  )\n]"},
      {"r { a = 1, b { c = 2 } }", "r { a = 1\n  , b { c = 2\n      }\n  }"},
      {"(\\a b -> a) c", "(\\a ->\n   \\b ->\n     a\n)\nc"},
      {"if f a then [b] else c", "if (f a)\n  then [ b\n       ]\n  else c"},
      {"case a, f b of\n  J c, _ | p, K d <- q -> e\n         | r -> g\n  _, _ -> h",
       "case a (f b) of\n"
       "  (J c) _ | p\n"
       "          , K d <- q -> e\n"
       "          | r -> g\n"
       "  _ _ -> h"},
      {"let a :: T\n        a = 1\n        f b = b\n        J c = d\n    in a",
       "let\n  a :: T\n  a = 1\n  ...\n  ...\nin a"},
      {"a where a = 1", "a\n  where\n  a = 1"},
      {"M.do\n  J a <- b\n  let c = a\n  c", "M.do J a <- b\n     let\n       c = a\n     c"},
      {"ado\n  a <- b\n  c\n  in a", "ado a <- b\n    c\nin a"},
      {"f a b", "(...) b", 0},
      {"[a, { b: c }]", "[ a\n, { b: ...\n  }\n]", 2},
      {"case a of J b -> c", "case a of\n  ...", 0},
      {"case a of J b -> c", "case a of\n  (J b) -> ...", 1},
      {"do\n  let a = b\n  c", "do let\n     ...\n   c", 1},
  };
  for (const auto& [source, printed, depth] : examples)
    EXPECT_EQ(textOf(prettyPrintValue(depth, parseExpr(source))), printed);
}

TEST(Printers, ExpressionsThatOnlyPassesMake) {
  Qualified<ProperName> show = inModule("Show");
  Binding binding{{}, ident("f"), NameKind::Private, variable("g")};
  // A dictionary known by its constraint shows the type arguments, while a deferred one names only
  // the class, without Char. The Unused wrapper leaves no trace, and members of a binding group
  // are set apart by an empty row.
  std::pair<Expr, std::string_view> examples[] = {
      {App{variable("f"), TypeClassDictionary{srcConstraint(show, {listOf(tyChar)})}}, "f (#dict Show (List Char))"},
      {App{DeferredDictionary{show, {tyChar}}, Unused{variable("d")}}, "(#dict Show) (d)"},
      {TypeClassDictionaryAccessor{show, ident("show")}, "#dict-accessor Show.show>"},
      {TypeClassDictionaryConstructorApp{show, ObjectUpdate{variable("r"), {}}}, "Show (r {})"},
      {Let{WhereProvenance::FromLet, {BindingGroupDeclaration{{binding, binding}}}, variable("f")},
       "let\n  f = g\n\n  f = g\nin f"},
  };
  for (auto [expr, printed] : examples) EXPECT_EQ(textOf(prettyPrintValue(3, expr)), printed);
}

}  // namespace
}  // namespace orvanta::fixtures
