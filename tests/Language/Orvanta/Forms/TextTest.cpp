/*
 * Checks the debug text of names, types, the surface tree and CoreFn, and at the end the printed
 * lines of a bundle error. Values convert to TextForm, and show renders them, given a precedence
 * where parentheses matter. The tree tests go through expectTexts, which shortens the long text of
 * the null span to `@` before comparing; the others compare the output of show or
 * printErrorMessage directly.
 */
#include <gmock/gmock.h>

#include "Language/Orvanta/Bundle.h"
#include "Language/Orvanta/Forms/Text/CoreFn.h"
#include "Language/Orvanta/Forms/Text/Surface.h"

namespace orvanta {
namespace {

using ::testing::ElementsAre;

const std::string kOrigin = "SourcePos {sourcePosLine = 0, sourcePosColumn = 0}";
// Must match the rendered null span to the letter. If that text changed, nothing would be replaced
// by `@`, and the expectations with a span would fail together.
const std::string kSpan = R"(SourceSpan {spanName = "", spanStart = )" + kOrigin + ", spanEnd = " + kOrigin + '}';

// The null span stands as `@`.
void expectTexts(std::initializer_list<std::pair<TextForm, std::string>> cases) {
  for (const auto& [form, expected] : cases) {
    std::string text = show(form);
    // Searching resumes where the replacement was made. As `@` cannot begin another span, the loop
    // moves on and ends when none is left.
    for (size_t at = 0; (at = text.find(kSpan, at)) != std::string::npos;) text.replace(at, kSpan.size(), "@");
    EXPECT_EQ(text, expected);
  }
}

// The number in each row is the lowest precedence at which the form needs parentheses. `Just (-5)`
// is bare at 10 and enclosed at 11, a negative number changes at 7 and `:|` at 6. Inside a record
// field a negative number stays bare, as in `runSkolemScope = -2`.
TEST(DebugText, TakesParenthesesFromItsOwnPrecedenceOn) {
  // Map entries come out in key order, 1 before 2, though they are given the other way round.
  // Negative zero keeps its sign.
  const std::tuple<TextForm, int, std::string> cases[] = {
      {std::optional(-5), 11, "Just (-5)"},
      {SkolemScope{-2}, 11, "SkolemScope {runSkolemScope = -2}"},
      {std::map<int, std::optional<int>>{{2, {}}, {1, 3}}, 11, "fromList [(1,Just 3),(2,Nothing)]"},
      {-0.0, 7, "-0.0"},
      {nonEmptyForm(List<int>{-1, 2, -3}), 6, "-1 :| [2,-3]"},
  };
  for (const auto& [form, precedence, text] : cases) {
    // Both sides of the threshold are tested, since parentheses added too early would go unnoticed
    // with the higher number alone.
    EXPECT_EQ(show(precedence - 1, form), text);
    EXPECT_EQ(show(precedence, form), '(' + text + ')');
  }
  // Pairs and lists bring their own delimiters, so even precedence 11 adds nothing; the
  // parentheses seen here belong to the pair.
  EXPECT_EQ(show(11, std::pair(Ident::unused(), List<char32_t>{U'\''})), R"((UnusedIdent,['\'']))");
}

TEST(DebugText, OfNamesAndTypes) {
  // The one annotation here with a comment, to show that the list beside the span is filled from
  // it.
  Type variable = TypeVar{{NullSourceSpan, {LineComment{"c"_sym}}}, "a"_sym};
  Constraint constraint{NullSourceAnn, unqualified(ProperName{"C"_sym}), {}, PartialConstraintData{{{"_"_sym}}, true}};
  // The label is a lone surrogate followed by the digit 1. It prints as the decimal escape
  // `\55296`, and `\&` must separate it from the digit, or the two would read as one longer
  // number. The C++ literal is split in two for the same reason: a hex escape would swallow the 1.
  expectTexts({
      {qualified(moduleNameFromString("A.B"), Ident::generated("v"_sym, -2)),
       R"(Qualified (Just (ModuleName [ProperName {runProperName = "A"},ProperName {runProperName = "B"}])))"
       R"( (GenIdent (Just "v") (-2)))"},
      {srcRCons({OVString::fromUnits(u"\xD800"
                                     u"1")},
                variable, srcREmpty()),
       R"(RCons (@,[]) (Label {runLabel = "\55296\&1"}) (TypeVar (@,[LineComment "c"]) "a") (REmpty (@,[])))"},
      {Type(ForAll{NullSourceAnn, "a"_sym, KUnknown{NullSourceAnn, 1}, srcREmpty(), SkolemScope{7}}),
       R"(ForAll (@,[]) "a" (Just (KUnknown (@,[]) 1)) (REmpty (@,[])) (Just (SkolemScope {runSkolemScope = 7})))"},
      {constraint,
       R"(Constraint {constraintAnn = (@,[]), constraintClass = Qualified Nothing (ProperName {runProperName = "C"}))"
       R"(, constraintArgs = [], constraintData = Just (PartialConstraintData [["_"]] True)})"},
      {FunctionalDependency{{0, 1}, {2}}, "FunctionalDependency {fdDeterminers = [0,1], fdDetermined = [2]}"},
  });
}

TEST(DebugText, OfTheSurfaceTree) {
  // The shortest expression available, used as filler wherever a node needs a child.
  Expr hole = AnonymousArgument{};
  Ident x("x"_sym);
  Binder number = LiteralBinder{NullSourceSpan, NumericLiteral{Integer(-3)}};
  ValueFixity fixity{{Associativity::Infixr, Integer(5)}, {std::nullopt, x}, {"+"_sym}};
  // A span standing as an argument is a record and gets parentheses, hence `(@)`; in an annotation
  // it is part of a pair and reads `(@,[])`. An unguarded result still prints as GuardedExpr with
  // an empty guard list. The hint made without a value prints its empty list, whereas
  // ErrorCheckingGuard has no argument to show.
  expectTexts({
      {singleCase(hole, number, hole),
       "Case [AnonymousArgument] [CaseAlternative {caseAlternativeBinders = [LiteralBinder (@) "
       "(NumericLiteral (Left (-3)))], caseAlternativeResult = [GuardedExpr [] AnonymousArgument]}]"},
      {Expr(ObjectUpdateNested{hole, {{mkString("a"_sym), Branch{}}, {mkString("b"_sym), Leaf{hole}}}}),
       R"(ObjectUpdateNested AnonymousArgument (PathTree (AssocList {runAssocList = [("a",Branch (PathTree )"
       R"((AssocList {runAssocList = []}))),("b",Leaf AnonymousArgument)]})))"},
      {Expr(Let{WhereProvenance::FromWhere, {TypeDeclaration{NullSourceAnn, x, srcREmpty()}}, hole}),
       R"(Let FromWhere [TypeDeclaration (TypeDeclarationData {tydeclSourceAnn = (@,[]), tydeclIdent = Ident "x", )"
       R"(tydeclType = REmpty (@,[])})] AnonymousArgument)"},
      {valueDeclaration(NullSourceAnn, x, NameKind::Public, hole),
       R"(ValueDeclaration (ValueDeclarationData {valdeclSourceAnn = (@,[]), valdeclIdent = Ident "x", )"
       R"(valdeclName = Public, valdeclBinders = [], valdeclExpression = [GuardedExpr [] AnonymousArgument]}))"},
      {Declaration(BindingGroupDeclaration{{{NullSourceAnn, x, NameKind::Private, hole}}}),
       R"(BindingGroupDeclaration ((((@,[]),Ident "x"),Private,AnonymousArgument) :| []))"},
      {Declaration(FixityDeclaration{NullSourceAnn, fixity}),
       R"(FixityDeclaration (@,[]) (Left (ValueFixity (Fixity Infixr 5) (Qualified Nothing (Left (Ident "x"))) )"
       R"((OpName {runOpName = "+"}))))"},
      {List<ErrorMessageHint>{ErrorCheckingGuard{}, PositionedError{{NullSourceSpan}}, ErrorInDataBindingGroup{}},
       "[ErrorCheckingGuard,PositionedError (@ :| []),ErrorInDataBindingGroup []]"},
  });
}

// A placeholder's dictionaries print as nested maps: module, then class, then dictionary name,
// down to a non-empty list. The single entry has no module, so the outer key is `Nothing`. Fields
// left out of the initialiser appear with their defaults, such as tcdIndex 0.
TEST(DebugText, OfTheDictionariesOfAPlaceholder) {
  Qualified<ProperName> className = unqualified(ProperName{"C"_sym});
  NamedDictionaryInScope given{.tcdValue = unqualified(Ident::unused()), .tcdClassName = className};
  Expr placeholder =
      TypeClassDictionary{srcConstraint(className, {}), Chain<NamedDictionaryInScope>().prepend(given), {}};
  // Rendered once and used twice, since the class is both a map key and a field of the entry. Each
  // place takes it without parentheses, unlike the constraint, which is an argument and is shown
  // at 11.
  std::string name = show(className);
  EXPECT_EQ(show(placeholder),
            "TypeClassDictionary " + show(11, srcConstraint(className, {})) + " (fromList [(Nothing,fromList [(" +
                name +
                ",fromList [(Qualified Nothing UnusedIdent,TypeClassDictionaryInScope {tcdChain = [], tcdIndex = 0, "
                "tcdValue = Qualified Nothing UnusedIdent, tcdPath = [], tcdClassName = " +
                name + ", tcdInstanceTypes = [], tcdDependencies = Nothing} :| [])])])]) []");
}

// An annotation prints as four items, the last being the metadata that sets `marked` apart. The
// same binding appears in two shapes: NonRec takes annotation, name and value as separate
// arguments, while Rec lists them as `((annotation,name),value)`.
TEST(DebugText, OfCoreFn) {
  corefn::Ann ann{};
  corefn::Ann marked{.meta = corefn::IsConstructor{corefn::ConstructorType::SumType, {}}};
  corefn::Expr value = corefn::Literal{ann, BooleanLiteral{true}};
  corefn::Binding binding{ann, Ident::unused(), value};
  std::string a = "(@,[],Nothing,Nothing)";
  // Kept without parentheses, because tuple items take it bare; places where it is an argument add
  // their own.
  std::string v = "Literal " + a + " (BooleanLiteral True)";
  expectTexts({
      {corefn::Expr(corefn::Let{marked, {corefn::NonRec{binding}, corefn::Rec{{binding}}}, value}),
       "Let (@,[],Nothing,Just (IsConstructor SumType [])) [NonRec " + a + " UnusedIdent (" + v + "),Rec [((" + a +
           ",UnusedIdent)," + v + ")]] (" + v + ')'},
      {corefn::CaseAlternative{{corefn::NullBinder{ann}}, List<corefn::GuardedExpr>{{value, value}}},
       "CaseAlternative {caseAlternativeBinders = [NullBinder " + a + "], caseAlternativeResult = Left [(" + v + ',' +
           v + ")]}"},
  });
}

// Each enclosing module indents what it contains by two blanks, so the message under two modules
// starts at column four. The separating line is indented as well: it is empty under the outer
// module but holds two blanks under the inner one. The quote in the file name is escaped because
// the name is printed as a string literal.
TEST(BundleError, IndentsForEachModuleAroundIt) {
  BundleError inner = ErrorWithinModule{{"B"_sym, BundleModuleKind::Foreign}, UnsupportedFileName{"a\"b"_sym}};
  EXPECT_THAT(printErrorMessage(ErrorWithinModule{{"A"_sym, BundleModuleKind::Regular}, inner}),
              ElementsAre("Error in module A (Regular):", "", "  Error in module B (Foreign):", "  ",
                          R"(    A CommonJS module has an unsupported name ("a\"b").)",
                          "    The following file names are supported:", "      1) index.js (Orvanta native modules)",
                          "      2) foreign.js (Orvanta foreign modules)"));
}

}  // namespace
}  // namespace orvanta
