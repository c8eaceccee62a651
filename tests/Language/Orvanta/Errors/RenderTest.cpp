/*
 * Renders diagnostics to text and compares whole pages, or the telling part of one. Messages are
 * made with the fixtures, hints listed from the outermost to the innermost; plain() renders them
 * without colour, coloured() marks where colour starts and ends, and text() drops the line feed
 * that opens an expected page. The tests cover the order and choice of hints, the numbering of
 * type variables, the shortening of rows and deep types, and colour.
 */
#include <gmock/gmock.h>

#include "Language/Orvanta/Errors/Fixtures.h"

namespace orvanta::fixtures {
namespace {

using testing::HasSubstr;

// The relative directory cuts "/p/" from the path in onLine(), so pages from here show "src/A.zt",
// while tests that call the renderer directly show the full path. By default fullHints is off,
// which lets the renderer drop hints and shorten types.
std::string plain(List<ErrorMessageHint> hints, ErrorMessageBody body, bool fullHints = false) {
  PPEOptions options = kPlain;
  options.fullHints = fullHints;
  options.relativeDir = "/p";
  return prettyPrintSingleError(options, message(hints, body));
}

TEST(Render, OneMessageHasAHeadingAndALink) {
  ErrorMessage warning = message({ErrorInModule{kModule}, positionedError(onLine(2))}, ShadowedName{ident("x")});
  std::string link = errorDocUri(warning);
  // The pattern fixes the shape of the link but leaves the host open; the link itself is then
  // pasted into the expected page.
  EXPECT_THAT(link, testing::MatchesRegex("https://[^/]+/orvanta/documentation/blob/master/errors/ShadowedName\\.md"));
  EXPECT_EQ(prettyPrintMultipleWarnings({.codeColor = std::nullopt}, {warning}), text(R"(
Warning found:
in module A.B
at /p/src/A.zt:2:1 - 2:5 (line 2, column 1 - line 2, column 5)

  Name x was shadowed.


See )" + link + R"( for more information,
or to contribute content related to this warning.

)"));
}

// An empty list gives an empty page, without a heading. Numbering starts afresh with each message,
// so unknown 8 in the first and unknown 9 in the second both read t0.
TEST(Render, SeveralMessagesAreCountedAndNumberTheirUnknownsApart) {
  EXPECT_EQ(prettyPrintMultipleErrors(kPlain, {}), "");
  EXPECT_EQ(prettyPrintMultipleErrors(kPlain, {errorMessage(InfiniteType{unknown(8)}),
                                               message({ErrorCheckingKind{unknown(9)}}, NameIsUndefined{ident("x")})}),
            text(R"(
Error 1 of 2:

    An infinite type was inferred for an expression:

      t0



  where t0 is an unknown type

Error 2 of 2:

    Value x is undefined.

  while checking the kind of t0

  where t0 is an unknown type

)"));
}

TEST(Render, TrimsWhiteSpaceAfterSplittingRowsAtLineFeeds) {
  // Splitting at line feeds gives three rows. The carriage return, the wide space U+3000, the
  // no-break space U+00A0 and the tab are trimmed from their ends, but the line separator U+2028
  // is not. Only the first row gets the margin.
  Type document = srcTypeLevelString(OVString::fromUtf8("a\r\nb\u3000\u00a0\t\nc\u2028"));
  EXPECT_EQ(plain({}, UserDefinedWarning{document}),
            "  A custom warning occurred while solving type class constraints:\n\n    a\nb\nc\u2028\n");
}

// The last argument asks for full hints, so none is dropped as a repetition. Module and position
// move to the top wherever they stand in the list, and the others follow in reverse order,
// beginning with ErrorUnifyingTypes. Of the two spans in the position only the first is shown.
TEST(Render, EveryHintHasItsLinesWithTheInnermostFirst) {
  Expr f = variable("f");
  ProperName t = proper("T");
  Ident x = ident("x");
  List<ErrorMessageHint> hints{ErrorInModule{kModule},
                               PositionedError{{onLine(2), onLine(9)}},
                               ErrorInForeignImport{x},
                               ErrorInTypeClassDeclaration{t},
                               ErrorInTypeDeclaration{x},
                               ErrorInValueDeclaration{x},
                               ErrorInTypeSynonym{t},
                               ErrorInDataBindingGroup{{t, proper("U")}},
                               ErrorInBindingGroup{{x, ident("y")}},
                               ErrorInTypeConstructor{t},
                               ErrorInDataConstructor{t},
                               ErrorInInstance{inModule("C"), {}},
                               ErrorSolvingConstraint{srcConstraint(inModule("C"), {tyChar, listOf(tyFloat)})},
                               ErrorInApplication{f, functionType(tyChar, tyChar), variable("y")},
                               ErrorInferringType{f},
                               ErrorCheckingGuard{},
                               ErrorCheckingKind{tyChar},
                               ErrorCheckingType{lambda({}, x, f), tyChar},
                               ErrorCheckingAccessor{f, label("a b").runLabel},
                               ErrorInSubsumption{tyChar, tyFloat},
                               ErrorInExpression{f},
                               ErrorUnifyingTypes{row({{"a", tyChar}}), tyFloat}};
  EXPECT_EQ(plain(hints, NameIsUndefined{x}, true), text(R"(
in module A.B
at src/A.zt:2:1 - 2:5 (line 2, column 1 - line 2, column 5)

  Value x is undefined.

while trying to match type ( a :: Char
                           )
  with type Float
in the expression f
while checking that type Char
  is at least as general as type Float
while checking type of property accessor f."a b"
while checking that expression \x ->
                                 f
  has type Char
while checking the kind of Char
while checking the type of a guard clause
while inferring the type of f
while applying a function f
  of type Char -> Char
  to argument y
while solving type class constraint

  A.B.C Char
        (List Float)

in type class instance

  A.B.C

in data constructor T
in type constructor T
in binding group x, y
in data binding group T, U
in type synonym T
in value declaration x
in type declaration for x
in type class declaration for T
in foreign import x
)"));
}

// An empty list of spans does not drop the line; it falls back to an empty file name and zeros.
TEST(Render, APositionWithoutSpansIsTheNullSpan) {
  EXPECT_EQ(plain({PositionedError{{}}}, NameIsUndefined{ident("x")}), text(R"(
at :0:0 - 0:0 (line 0, column 0 - line 0, column 0)

  Value x is undefined.
)"));
}

TEST(Render, KeepsTheInnermostHintOfEachGroupThatDoesNotRepeatTheMessage) {
  EXPECT_EQ(
      plain({positionedError(onLine(1)), ErrorInValueDeclaration{ident("f")}, ErrorInferringType{variable("a")},
             ErrorInValueDeclaration{ident("g")}, ErrorCheckingKind{unknown(1)}, ErrorInExpression{variable("b")},
             ErrorInSubsumption{tyString, tyString}, ErrorUnifyingTypes{tyChar, tyFloat}, positionedError(onLine(2))},
            TypesDoNotUnify{tyChar, tyFloat}),
      text(R"(
at src/A.zt:2:1 - 2:5 (line 2, column 1 - line 2, column 5)

  Could not match type

    Char

  with type

    Float


while checking that type String
  is at least as general as type String
in the expression b
in value declaration g
in value declaration f
)"));

  // Only the very closest hint can be a repetition.
  EXPECT_THAT(plain({ErrorUnifyingTypes{tyChar, tyFloat}, ErrorCheckingGuard{}}, TypesDoNotUnify{tyChar, tyFloat}),
              HasSubstr("while trying to match type Char\n"));
}

// One counter serves both sorts of variable, and the hint is numbered before the message: unknown
// 17 becomes t0, skolem 9 a1, then skolem 5 f2 and unknown 5 t3. The explanations put rigid
// variables first and sort each sort by the checker's own number, hence f (5) before a (9) and t3
// (5) before t0 (17).
TEST(Render, NumbersVariablesAsTheyAreMetButExplainsThemInTheCheckersOrder) {
  EXPECT_EQ(plain({ErrorCheckingKind{functionType(unknown(17), skolem("a", 9))}},
                  InfiniteType{applyTypes(skolem("f", 5), {unknown(5), unknown(17)})}),
            text(R"(
  An infinite type was inferred for an expression:

    f2 t3 t0


while checking the kind of t0 -> a1

where f2 is a rigid type variable
        bound at (line 3, column 1 - line 3, column 5)
      a1 is a rigid type variable
        bound at (line 3, column 1 - line 3, column 5)
      t3 is an unknown type
      t0 is an unknown type
)"));
  // In this message the skolem keeps the checker's number 9, and no explanation follows it.
  EXPECT_THAT(plain({}, EscapedSkolem{"a"_sym, {}, skolem("a", 9)}), testing::EndsWith("\n    a9\n"));
}

TEST(Render, QuantifiersReadApartFromTheVariablesThatThePageExplains) {
  // The quantifiers named a0 read as the rigid variable, so both take the lowest number that the page leaves free; the
  // first a0, which no quantifier binds, is a name the user wrote and stays.
  Type a0 = srcTypeVar("a0"_sym);
  // The skolem is the first variable on the page and becomes a0, which is what the quantifier
  // clashes with.
  Type left = functionType(a0, srcForAll("a0"_sym, functionType(a0, skolem("a", 7))));
  Type a1 = srcTypeVar("a1"_sym);
  // The unknown takes number 1 as t1, so 2 is the lowest free number. The outer quantifier keeps
  // the name a1, since no rigid variable on this page reads that way.
  Type right = srcForAll("a1"_sym, functionType(a1, srcForAll("a0"_sym, functionType(a0, unknown(3)))));
  EXPECT_EQ(plain({}, TypesDoNotUnify{left, right}), text(R"(
  Could not match type

    a0 -> (forall a2. a2 -> a0)

  with type

    forall a1. a1 -> (forall a2. a2 -> t1)



where a0 is a rigid type variable
        bound at (line 3, column 1 - line 3, column 5)
      t1 is an unknown type
)"));
}

// An entry that the other row also has is left out, even when it occurs twice, as `b :: Char` does
// on the left; the right row has nothing else and shrinks to `( ... )`. What remains is ordered,
// with `a :: Char` before `a :: Float` although written after it. In the hint both entries stay
// because their types differ.
TEST(Render, RowsShowOnlyTheirDifference) {
  Type left = row({{"b", tyChar}, {"a", tyFloat}, {"b", tyChar}, {"a", tyChar}}, srcTypeVar("r"_sym));
  Type right = row({{"b", tyChar}});
  EXPECT_EQ(plain({ErrorUnifyingTypes{right, row({{"b", tyFloat}})}, ErrorUnifyingTypes{left, right}},
                  TypesDoNotUnify{left, right}),
            text(R"(
  Could not match type

    ( a :: Char
    , a :: Float
    ...
    | r
    )

  with type

    ( ... )


while trying to match type
                             ( b :: Char
                             ...
                             )

  with type
              ( b :: Float
              ...
              )
)"));
  // With full hints the rows are printed whole, shared entries included.
  EXPECT_THAT(plain({}, TypesDoNotUnify{left, right}, true), HasSubstr("with type\n\n    ( b :: Char\n    )\n"));
}

// A type is coloured row by row as a block, so its margin and the blank rows around it lie inside
// the marks, while the kind is coloured without its margin. The expression in the hint is coloured
// twice, and the name in the binding group not at all.
TEST(Render, ColoursTypesWithTheirMarginsButKindsWithout) {
  Type record = srcTypeApp(tyRecord, row({{"a", unknown(4)}}));
  EXPECT_EQ(coloured({ErrorInModule{kModule}, ErrorInBindingGroup{{ident("f")}}, ErrorInExpression{variable("x")}},
                     ExpectedType{record, kindSymbol}),
            text(R"(
in module <A.B>

  In a type-annotated expression <x :: t>, the type <t> must have kind <Type>.
  The error arises from the type
  <           >
  <  { a :: t0>
  <  }        >
  <           >
  having the kind

    <Symbol>

  instead.

in the expression <<x>>
in binding group f

where <t0> is an unknown type
)"));
}

// Vivid cyan is the ANSI code 96. Each piece of code opens and closes the colour itself, so the
// words between stay plain.
TEST(Render, CodeHasTheColourThatIsAskedFor) {
  PPEOptions options{.codeColor = CodeColor{ColorIntensity::Vivid, Color::Cyan}, .showDocs = false};
  EXPECT_EQ(prettyPrintSingleError(options, message({ErrorCheckingKind{tyChar}}, ShadowedName{ident("x")})),
            "  Name \x1b[96mx\x1b[0m was shadowed.\n\nwhile checking the kind of \x1b[96mChar\x1b[0m\n");
}

TEST(Render, ColoursEachMissingCaseAndPacksRaggedRowsUpwards) {
  // The first case has one pattern and the second has two. Each column is filled from the top, so
  // C lands beside A although it belongs with `(B _)`. With the flag false the list ends in `...`.
  PartialConstraintData cases{{{"A"_sym}, {"(B _)"_sym, "C"_sym}}, false};
  EXPECT_THAT(coloured({}, NoInstanceFound{{{}, constants::Partial, {}, cases}}),
              HasSubstr("inputs:\n\n    <A>     <C>\n    <(B _)>\n    ...\n\n"));
}

TEST(Render, AThousandHintsOverHugeTypesMakeAShortPage) {
  // Unfolded, the innermost type has 2 to the power 1000 leaves.
  Type type = unknown(7);
  std::vector<ErrorMessageHint> hints;
  for (int i = 0; i < 1000; ++i) {
    // Both fields of the tuple share the same type, so each round doubles the unfolded size while
    // adding only a few nodes. Rendering must therefore not walk every path, not even to number
    // the variables. Although the unknown at the bottom is hidden behind `...`, the page still
    // explains it as t0.
    type = listOf(applyTypes(tyTuple, {type, type}));
    hints.emplace_back(ErrorSolvingConstraint{srcConstraint(inModule("C"), {type})});
  }
  EXPECT_EQ(plain(hints, PossiblyInfiniteInstance{inModule("C"), {type}}), text(R"(
  Type class instance for

    A.B.C (List (Tuple (List (Tuple ... ...)) (List (Tuple ... ...))))

  is possibly infinite.

while solving type class constraint

  A.B.C (List (Tuple (List (Tuple ... ...)) (List (Tuple ... ...))))


where t0 is an unknown type
)"));
}

// The type of a hole is exempt from the shortening seen in the test above. Each record closes with
// one brace, so 1001 braces prove that no level was cut, and the innermost `{ a :: Char` shows
// that the end was reached.
TEST(Render, TheTypeOfAHoleIsWholeAtAnyDepth) {
  Type type = tyChar;
  for (int i = 0; i < 1001; ++i) type = srcTypeApp(tyRecord, row({{"a", type}}));
  std::string page = plain({}, HoleInferredType{"h"_sym, type, {}, {}});
  EXPECT_THAT(page, HasSubstr("{ a :: Char\n"));
  EXPECT_EQ(std::ranges::count(page, '}'), 1001);
}

}  // namespace
}  // namespace orvanta::fixtures
