/*
 * Checks the nested record text that stands for parsed source, from single tokens up to types and
 * parts of declarations. Source parses a module and keeps it beside a ConcreteText built from the
 * same text, which turns nodes of that module into TextForm trees for show to print. Full trees
 * carry positions and comments for each token, so most expectations go through abridged first; the
 * token test and the last check on a constructor field look at the unshortened text.
 */
#include <gmock/gmock.h>

#include "Language/Orvanta/CST/Parser.h"
#include "Language/Orvanta/Forms/Text/Concrete.h"

namespace orvanta::cst {
namespace {

// Each token stands as `<its value>`, and each name as `<its token's value>` after the word for its record.
TextForm abridged(TextForm form) {
  // The view points into form.name, which stays untouched below; just form.parts is replaced.
  std::string_view name = form.name.view();
  if (form.shape == TextForm::Shape::Record) {
    // In a record, each part is a field and the first part of that field is its value.
    auto field = [&](size_t i) { return form.parts[i].parts.front(); };
    // Field 1 is tokValue; field 0, with the range and comments, is left out.
    if (name == "SourceToken") return wordForm('<' + show(field(1)) + '>');
    // Field 0 is the name's token, whose own field 1 holds a value such as `TokLowerName [] "a"`.
    // Its last argument is the bare text, giving `Name"a"`. This has to happen before the children
    // are abridged, since a shortened token is a single word without these parts. A module
    // qualifier, being an earlier argument, is lost.
    if (name == "Name" || name == "QualifiedName" || name == "Label")
      return wordForm(std::string(name) + show(field(0).parts[1].parts.front().parts.back()));
  }
  form.parts = form.parts.map(abridged);
  return form;
}

struct Source {
  explicit Source(const std::string& text) : forms(text) {
    Parser parser(text);
    // The header is parsed first, since the body follows it in the same parser. Its result
    // replaces the whole module, so filling decls earlier would lose them.
    module = parser.header().value();
    module.decls = parser.body().value();
  }

  ConcreteText forms;
  Module module;
};

// Expected text of a bracketed value after abridging, with its outer parentheses included. `Brace`
// in place of the default turns both token names, giving `<TokLeftBrace>` and `<TokRightBrace>`.
std::string wrapped(const std::string& value, const std::string& bracket = "Paren") {
  return "(Wrapped {wrpOpen = <TokLeft" + bracket + ">, wrpValue = " + value + ", wrpClose = <TokRight" + bracket +
         ">})";
}

// Blanks and comments up to the line end trail a token; the line break opens the leading list of
// the next. The third token is the end of input, which owns the final line break. `A.B.c` starts
// at column 2 and has five characters, so its end column is 7, one past the last.
TEST(ConcreteText, HasAllThatLiesAroundAToken) {
  List<WrittenToken> tokens = writtenTokens("x {- a -}\r\n  -- b\n A.B.c -- d\n");
  ASSERT_EQ(tokens.size(), 3U);
  EXPECT_EQ(
      show(11, tokens[1]),
      "(SourceToken {tokAnn = TokenAnn {tokRange = SourceRange {srcStart = SourcePos {srcLine = 3, srcColumn = 2}, "
      "srcEnd = SourcePos {srcLine = 3, srcColumn = 7}}, "
      R"(tokLeadingComments = [Line CRLF,Space 2,Comment "-- b",Line LF,Space 1], )"
      R"(tokTrailingComments = [Space 1,Comment "-- d"]}, tokValue = TokLowerName ["A","B"] "c"}))");
  EXPECT_EQ(show(tokens[0].trailing), R"([Space 1,Comment "{- a -}"])");
  EXPECT_EQ(show(tokens[2].leading), "[Line LF]");
}

TEST(ConcreteText, HasEveryTokenOfAType) {
  // Has no outer parentheses, because a record field takes it bare while an argument needs them
  // added.
  std::string a = R"(TypeVar () Name"a")";
  std::string entry = R"(Labeled {lblLabel = Label"l", lblSep = <TokDoubleColon ASCII>, lblValue = )" + a + '}';
  const std::pair<std::string, std::string> cases[] = {
      {"(a, (a, _)) → a", "TypeArr () (TypeTuple () (" + a + ") (TypeTuple () (" + a +
                              ") (TypeWildcard () <TokUnderscore>))) <TokRightArrow Unicode> (" + a + ')'},
      {"(C a) => a", "TypeConstrained () (ConstraintParens () " +
                         wrapped(R"(Constraint () QualifiedName"C" [)" + a + ']') + ") <TokRightFatArrow ASCII> (" + a +
                         ')'},
      {"forall a (b :: # K). a",
       R"(TypeForall () <TokForall ASCII> (TypeVarName Name"a" :| [TypeVarKinded )" +
           wrapped(R"(Labeled {lblLabel = Name"b", lblSep = <TokDoubleColon ASCII>, lblValue = KindRow () )"
                   R"(<TokOperator [] "#"> (KindName () QualifiedName"K")})") +
           "]) <TokDot> (" + a + ')'},
      {"{l :: a, l :: a | a}",
       "TypeRecord () " + wrapped("Row {rowLabels = Just (Separated {sepHead = " + entry + ", sepTail = [(<TokComma>," +
                                      entry + ")]}), rowTail = Just (<TokPipe>," + a + ")}",
                                  "Brace")},
  };
  // A type cannot be parsed alone here, so it becomes the signature of a foreign import, the first
  // declaration of a small module.
  for (const auto& [type, expected] : cases) {
    Source source("module M where\nforeign import x :: " + type + '\n');
    EXPECT_EQ(show(abridged(source.forms.of(source.module.decls[0].value.get<ForeignValue>().type))), expected);
  }
}

TEST(ConcreteText, OfThePartsOfDeclarations) {
  // Parsing does not look names up: U and V are exported though nothing declares them. The second
  // dependency, `-> a`, has no left side and gives the other constructor, FundepDetermined.
  Source source("module M (T(..), U(A), V) where\ndata T a = A a\nclass C a b | a -> b, -> a\n");
  const auto& [forms, module] = source;
  const auto& data = module.decls[0].value.get<DeclData>();
  List<ClassFundep> fundeps = module.decls[1].value.get<DeclClass>().head.fundeps;
  // The first two exports have members, so their form is unwrapped with value(). The third has no
  // member list and is passed as the optional itself, which prints as `Nothing`.
  const std::pair<TextForm, std::string> cases[] = {
      {forms.of(module.decls[0].bounds.firstToken, data.head),
       R"(DataHead {keywordTok = <TokLowerName [] "data">, name = Name"T", typeVars = [TypeVarName Name"a"]})"},
      {forms.of(data.constructors[0]), R"(DataCtor {ann = (), name = Name"A", fields = [TypeVar () Name"a"]})"},
      {forms.of(fundeps[0]), R"(FundepDetermines (Name"a" :| []) <TokRightArrow ASCII> (Name"b" :| []))"},
      {forms.of(fundeps[1]), R"(FundepDetermined <TokRightArrow ASCII> (Name"a" :| []))"},
      {forms.dataMembersOf(module.exports[0]).value(), R"(DataAll () <TokSymbolName [] "..">)"},
      {forms.dataMembersOf(module.exports[1]).value(),
       "DataEnumerated () " + wrapped(R"(Just (Separated {sepHead = Name"A", sepTail = []}))")},
      {forms.dataMembersOf(module.exports[2]), "Nothing"},
  };
  for (const auto& [form, expected] : cases) EXPECT_EQ(show(abridged(form)), expected);
  // Matches the two ends alone, since the middle is the token in full. It confirms that a name
  // keeps its token and its decoded value side by side.
  EXPECT_THAT(show(forms.of(data.constructors[0].fields[0])),
              ::testing::AllOf(::testing::StartsWith("TypeVar () (Name {nameTok = SourceToken {"),
                               ::testing::EndsWith(R"(, nameValue = Ident {getIdent = "a"}}))")));
}

}  // namespace
}  // namespace orvanta::cst
