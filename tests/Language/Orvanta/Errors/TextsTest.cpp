// What no page of tests/programs shows: the kinds and forms of diagnostics that no source raises, and box widths.

#include <gtest/gtest.h>

#include "Language/Orvanta/Errors/Fixtures.h"
#include "Language/Orvanta/Errors/ParseErrorText.h"
#include "Language/Orvanta/Errors/Texts/Explain.h"

namespace orvanta::fixtures {
namespace {

// Each row pairs a diagnostic body with the page expected for it, printed without colour. The
// comparison covers the whole page, so indentation and the number of blank lines between parts
// count as much as the words. The two foreign parse errors, for example, are kept apart by two
// blank lines, while the list of undefined values has one value to a line and no gap.
TEST(Texts, KindsThatNoSourceRaises) {
  // One source name and one generated name. The generated one, made from `v` and 3, is expected as
  // `$v3`, which shows that lists of missing values can hold names no user wrote. The row for
  // unused definitions takes just the first name, so it lists `x` alone.
  List<Ident> names{ident("x"), Ident::generated("v"_sym, 3)};
  // Carries a constructor list on purpose: the message about a transitive export names it as plain
  // `T`, while the import list of a duplicate import writes it out as `T(K)`.
  DeclarationRef type = TypeRef{{}, proper("T"), List<ProperName>{proper("K")}};
  // A re-export wraps another reference, here class C. Among the missing exports it reads like the
  // class itself, `class C`; in an import list it leaves no trace, so hiding T, this one and the
  // module gives `(T(K),module A.B)` with two entries, not three.
  DeclarationRef reExport = ReExportRef{{}, {{}, kModule}, TypeClassRef{{}, proper("C")}};
  // The integer that is out of range is parsed from text because -100000000000000000000 lies below
  // what 64 bits hold; a literal of a built-in type of that width could not express it. Both
  // bounds count as acceptable values, as the word "inclusive" in the message says.
  std::pair<ErrorMessageBody, std::string_view> cases[] = {
      {ErrorParsingFFIModule{"A.core"_sym, {"one"_sym, "two"_sym}}, R"(
  Unable to parse foreign module:

    A.core


    one


    two
)"},
      {ErrorParsingModule{}, R"(
  Unable to parse module:
  unknown parse error
)"},
      {MissingFFIModule{kModule}, R"(
  The foreign module implementation for module A.B is missing.
)"},
      {UnnecessaryFFIModule{kModule, "B.core"_sym}, R"(
  An unnecessary foreign module implementation was provided for module A.B:

    B.core

  Module A.B does not contain any foreign import declarations, so a foreign module is not necessary.
)"},
      {MissingFFIImplementations{kModule, names}, R"(
  The following values are not defined in the foreign module for module A.B:

    x
    $v3
)"},
      {UnusedFFIImplementations{kModule, names.take(1)}, R"(
  The following definitions in the foreign module for module A.B are unused:

    x
)"},
      {InvalidFFIIdentifier{kModule, "my-value"_sym}, R"(
  In the FFI module for A.B:

    The identifier my-value is not valid in Orvanta.
    Note that exported identifiers in FFI modules must be valid Orvanta identifiers.
)"},
      {FileIOError{"hash file: A.zt"_sym, "Permission denied"_sym}, R"(
  I/O error while trying to hash file: A.zt

    Permission denied
)"},
      {NameIsUndefined{ident("x")}, R"(
  Value x is undefined.
)"},
      {InvalidNewtype{proper("Age")}, R"(
  Newtype Age is invalid.
  Newtypes must define a single constructor with a single argument.
)"},
      {ImportHidingModule{kModule}, R"(
  hiding imports cannot be used to hide modules.
  An attempt was made to hide the import of A.B
)"},
      {MisleadingEmptyTypeImport{kModule, proper("T")}, R"(
  Importing type T(..) from A.B is misleading as it has no exported data constructors.
)"},
      {IntOutOfRange{Integer::parse("-100000000000000000000"), "Erlang"_sym, Integer(-128), Integer(127)}, R"(
  Integer value -100000000000000000000 is out of range for the Erlang backend.
  Acceptable values fall within the range -128 to 127 (inclusive).
)"},
      {DuplicateLabel{label("A"), variable("r")}, R"(
  Label "A" appears more than once in a row type.
  Relevant expression:

    r
)"},
      {EscapedSkolem{"a"_sym, std::nullopt, tyChar}, R"(
  The type variable a has escaped its scope, appearing in the type

    Char
)"},
      {OrphanInstance{ident("i"), inModule("C"), {constants::Prim}, {tyChar}}, R"(
  Orphan instance i found for

    A.B.C Char

  There is nowhere this instance can be placed without being an orphan.
  A newtype wrapper can be used to avoid this problem.
)"},
      {TransitiveExportError{type, {reExport, TypeOpRef{{}, {"~>"_sym}}, KindRef{{}, proper("K")}}}, R"(
  An export for T requires the following to also be exported:

    class C
    type (~>)
    kind K
)"},
      {DuplicateImport{kModule, Hiding{{type, reExport, ModuleRef{{}, kModule}}}, constants::Prim}, R"(
  Duplicate import of A.B hiding (T(K),module A.B) as Prim
)"},
  };
  // Bodies are wrapped by errorMessage before printing. EXPECT_EQ lets the loop go on after a
  // mismatch, so one run reports each row that differs.
  for (auto [body, expected] : cases) EXPECT_EQ(prettyPrintSingleError(kPlain, errorMessage(body)), text(expected));
}

// Names, modules and numbers take the colour; paths, descriptions, words and lists of foreign values do not.
TEST(Texts, KindsThatNoSourceRaisesInColour) {
  // Angle brackets in the expected text mark where colour starts and stops. A type with its suffix
  // is coloured as one piece, `<T(..)>`, and a minus sign belongs to its number, `<-128>`. The
  // backend name `Erlang` and the foreign path `B.core` stay bare although they stand among
  // coloured words.
  std::pair<ErrorMessageBody, std::string_view> cases[] = {
      {ErrorParsingFFIModule{"A.core"_sym, {"one"_sym}}, R"(
  Unable to parse foreign module:

    A.core


    one
)"},
      {MissingFFIModule{kModule}, R"(
  The foreign module implementation for module <A.B> is missing.
)"},
      {UnnecessaryFFIModule{kModule, "B.core"_sym}, R"(
  An unnecessary foreign module implementation was provided for module <A.B>:

    B.core

  Module <A.B> does not contain any foreign import declarations, so a foreign module is not necessary.
)"},
      {UnusedFFIImplementations{kModule, {ident("x")}}, R"(
  The following definitions in the foreign module for module <A.B> are unused:

    x
)"},
      {InvalidFFIIdentifier{kModule, "my-value"_sym}, R"(
  In the FFI module for <A.B>:

    The identifier <my-value> is not valid in Orvanta.
    Note that exported identifiers in FFI modules must be valid Orvanta identifiers.
)"},
      {FileIOError{"hash file: A.zt"_sym, "Permission denied"_sym}, R"(
  I/O error while trying to hash file: A.zt

    Permission denied
)"},
      {NameIsUndefined{ident("x")}, R"(
  Value <x> is undefined.
)"},
      {InvalidNewtype{proper("Age")}, R"(
  Newtype <Age> is invalid.
  Newtypes must define a single constructor with a single argument.
)"},
      {ImportHidingModule{kModule}, R"(
  hiding imports cannot be used to hide modules.
  An attempt was made to hide the import of <A.B>
)"},
      {MisleadingEmptyTypeImport{kModule, proper("T")}, R"(
  Importing type <T(..)> from <A.B> is misleading as it has no exported data constructors.
)"},
      {IntOutOfRange{Integer(300), "Erlang"_sym, Integer(-128), Integer(127)}, R"(
  Integer value <300> is out of range for the Erlang backend.
  Acceptable values fall within the range <-128> to <127> (inclusive).
)"},
  };
  // The body goes to coloured as it is, without the errorMessage wrapper that the plain test puts
  // around it.
  for (auto [body, expected] : cases) EXPECT_EQ(coloured({}, body), text(expected));
}

// A line that ends in a blank keeps it in its box, so that the box is as wide as its text; only the page drops it.
// Each of these lines is the widest of its message.
TEST(Texts, LinesKeepTheirTrailingBlank) {
  // One plain style serves all rows; the lambda in the loop below captures it by reference.
  Style style(kPlain);
  DeclarationRef type = TypeRef{{}, proper("T"), List<ProperName>{proper("K")}};
  // A single short reference, so that the listed item stays narrower than the headline above it. A
  // longer name here could make another line the widest and defeat the purpose of the row.
  List<DeclarationRef> value{ValueRef{{}, ident("x")}};
  cst::ParserError parserError{{}, std::nullopt, cst::ParserErrorType::ErrCustomMessage, "bad"_sym};
  // The expected strings end in a blank, and that blank is what the test is about: trimming them
  // would make it fail. In the row without parse errors the headline has 24 characters with its
  // blank, against 19 for `unknown parse error` below it.
  std::pair<ErrorMessageBody, std::string_view> cases[] = {
      {CycleInModules{{kModule, ModuleName("C"_sym)}}, "There is a cycle in module dependencies in these modules: "},
      {ErrorParsingModule{}, "Unable to parse module: "},
      {ErrorParsingCSTModule{parserError}, "Unable to parse module: "},
      {MissingFFIImplementations{kModule, {ident("x")}},
       "The following values are not defined in the foreign module for module A.B: "},
      {UnusedFFIImplementations{kModule, {ident("x")}},
       "The following definitions in the foreign module for module A.B are unused: "},
      {InfiniteType{tyChar}, "An infinite type was inferred for an expression: "},
      {InfiniteKind{kindType}, "An infinite kind was inferred for a type: "},
      {TransitiveExportError{type, value}, "An export for T requires the following to also be exported: "},
      {TransitiveDctorExportError{type, proper("K")},
       "An export for T requires the following data constructor to also be exported: "},
      {WildcardInferredType{tyChar, {}}, "Wildcard type definition has the inferred type "},
      {HoleInferredType{"h"_sym, tyChar, {}, std::nullopt}, "Hole 'h' has the inferred type "},
      {ImplicitImport{kModule, value}, "Module A.B has unspecified imports, consider using the explicit form: "},
      {HidingImport{kModule, value}, "Module A.B has unspecified imports, consider using the inclusive form: "},
  };
  // explain is called on the concrete kind that match hands over, not through
  // prettyPrintSingleError, because the finished page no longer has the blanks that are checked
  // here.
  for (auto [body, expected] : cases) {
    // The first line of the rendered box is cut out next. If a message had one line and no line
    // break, find would give npos and substr would take the whole text, so that case needs no
    // branch.
    std::string rows = body.match([&](const auto& kind) { return explain(style, kind); }).render();
    EXPECT_EQ(rows.substr(0, rows.find('\n')), expected);
  }
}

// Checks which of the four lists of a parse error turn into lines, and in what order: what was
// found, then what was expected, then free messages. The rows leave most lists empty to show that
// an empty list adds no line.
TEST(Texts, ParseErrorsListWhatWasFoundAndWhatWasExpected) {
  // A default-made symbol stands for the end of input: as a found item it prints `unexpected end
  // of input`, and among expected items it is dropped.
  Symbol none;
  Symbol a = "a"_sym;
  Symbol b = "b"_sym;
  // With two found items the first is reported. An explicit unexpected item takes precedence over
  // a found one: found `a` with unexpected `b` gives `unexpected b`. Three expected items join as
  // `a, b or c`. In the fourth row the repeated `a` and the empty symbol vanish, and the message
  // equal to the resulting line is not printed twice. An empty unexpected item suppresses the
  // found `a` too, leaving no lines.
  std::pair<ParseError, std::vector<std::string>> cases[] = {
      {{.met = {a, b}}, {"unexpected a"}},
      {{.met = {none}, .expected = {a, b, "c"_sym}}, {"unexpected end of input", "expecting a, b or c"}},
      {{.met = {a}, .unexpected = {b}, .messages = {a}}, {"unexpected b", "a"}},
      {{.expected = {a, b, a, none}, .messages = {"expecting a or b"_sym}}, {"expecting a or b"}},
      {{.met = {a}, .unexpected = {none}}, {}},
  };
  // Lines are compared as a vector, so a missing, extra or reordered line fails the row.
  for (const auto& [error, lines] : cases) EXPECT_EQ(prettyPrintParseError(error).lines(), lines);
}

}  // namespace
}  // namespace orvanta::fixtures
