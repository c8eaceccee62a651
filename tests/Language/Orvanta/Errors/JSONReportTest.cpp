/*
 * Compares the JSON form of diagnostics with exact text, for a single record, for a whole result
 * and for the suggested replacements. The messages are put together from the shared fixtures, and
 * links are taken from errorDocUri() so that the expected text does not repeat them.
 */
#include <gmock/gmock.h>

#include "Language/Orvanta/Errors/Fixtures.h"
#include "Language/Orvanta/Errors/JSONReport.h"
#include "Language/Orvanta/Errors/Suggestions.h"

namespace orvanta::fixtures {
namespace {

TEST(JSONReport, ARecordHasTheInnermostPositionAndATextWithoutIt) {
  ErrorMessage warning = message({ErrorInModule{kModule}, positionedError(onLine(1)),
                                  ErrorInValueDeclaration{ident("f")}, PositionedError{{onLine(3), onLine(4)}}},
                                 MissingTypeDeclaration{ident("f"), tyChar});
  EXPECT_EQ(renderJson(toJSONError(false, Level::Warning, warning)),
            R"({"position":{"startLine":3,"startColumn":1,"endLine":3,"endColumn":5},)"
            R"("message":"  No type declaration was provided for the top-level declaration of f.\n)"
            R"(  It is good practice to provide type declarations as a form of documentation.\n)"
            R"(  The inferred type of f was:\n\n    Char\n\n\nin value declaration f\n",)"
            R"("errorCode":"MissingTypeDeclaration","errorLink":")" +
                errorDocUri(warning) +
                R"(","filename":"/p/src/A.zt","moduleName":"A.B","suggestion":{"replacement":"f :: Char\n\n",)"
                R"("replaceRange":{"startLine":3,"startColumn":1,"endLine":3,"endColumn":1}},)"
                R"("allSpans":[{"start":[3,1],"name":"/p/src/A.zt","end":[3,5]},)"
                R"({"start":[4,1],"name":"/p/src/A.zt","end":[4,5]}]})");
}

TEST(JSONReport, WhatIsAbsentIsNull) {
  EXPECT_EQ(renderJson(toJSONResult(false, {}, {})), R"({"warnings":[],"errors":[]})");

  ErrorMessage warning = errorMessage(UnusedImport{kModule, {}});
  ErrorMessage error = errorMessage(UndefinedTypeVariable{"\"\\\b\t\ré"_sym});
  EXPECT_EQ(
      renderJson(toJSONResult(false, {warning}, {error})),
      R"({"warnings":[{"position":null,"message":"  The import of A.B is redundant\n",)"
      R"("errorCode":"UnusedImport","errorLink":")" +
          errorDocUri(warning) +
          R"(","filename":null,"moduleName":null,"suggestion":{"replacement":"","replaceRange":null},"allSpans":[]}],)"
          R"("errors":[{"position":null,"message":"  Type variable \"\\\u0008\t\ré is undefined.\n",)"
          R"("errorCode":"UndefinedTypeVariable","errorLink":")" +
          errorDocUri(error) + R"(","filename":null,"moduleName":null,"suggestion":null,"allSpans":[]}]})");
}

TEST(JSONReport, Suggestions) {
  ModuleName alias("Q"_sym);
  List<DeclarationRef> refs{TypeRef{{}, proper("T"), {}}, ValueOpRef{{}, {"+"_sym}}};
  Type record = srcTypeApp(tyRecord, row({{"a", unknown(2)}}));
  // Here nullopt means no suggestion and "" means removal. An unknown by itself reads `_`, but
  // inside the record it reads `t2`, and the closing brace is padded to the width of the row
  // above. The TypeRef with an empty last field is written `T(..)`.
  std::pair<ErrorMessageBody, std::optional<std::string>> cases[] = {
      {WildcardInferredType{functionType(unknown(1), skolem("a", 3)), {}}, "_ -> a\n"},
      {WildcardInferredType{record, {}}, "{ a :: t2\n}        \n"},
      {HoleInferredType{"h"_sym, tyChar, {}, {}}, std::nullopt},
      {DuplicateImport{kModule, Implicit{}, {}}, ""},
      {DuplicateSelectiveImport{kModule}, std::nullopt},
      {UnusedExplicitImport{kModule, {}, {}, refs}, "import A.B (T(..), (+))"},
      {UnusedDctorExplicitImport{kModule, proper("T"), {}, alias, refs}, "import A.B (T(..), (+)) as Q"},
      {ImplicitQualifiedImportReExport{kModule, alias, {}}, "import A.B () as Q"},
      {HidingImport{kModule, refs.take(1)}, "import A.B (T(..))"},
  };
  for (const auto& [body, expected] : cases) EXPECT_EQ(errorSuggestion(body), expected);
}

}  // namespace
}  // namespace orvanta::fixtures
