/*
 * Checks the documentation of the built-in modules, first as primModules() holds it in memory and
 * then as a build writes it to disk. entry() finds a declaration for the tests of content.
 * buildNothing() runs make without any source module, so whatever appears in the output directory
 * comes from the build actions alone.
 */
#include <gmock/gmock.h>

#include "Harness/TemporaryDirectory.h"
#include "Language/Orvanta/Docs/Json.h"
#include "Language/Orvanta/Docs/Prim.h"
#include "Language/Orvanta/Errors/Render.h"
#include "Language/Orvanta/Pretty/Kinds.h"
#include "Language/Zemtal/Make.h"
#include "Language/Zemtal/Make/FileActions.h"
#include "Support/Join.h"

namespace orvanta::docs {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zemtal::testing::TemporaryDirectory;

// The module is needed as well as the title, since titles repeat: Prim and Prim.Boolean both have
// a Boolean. A pair that matches nothing throws std::out_of_range, which fails the test.
const Declaration& entry(std::string_view module, std::string_view title) {
  for (const Module& candidate : primModules()) {
    for (const Declaration& declaration : candidate.declarations) {
      if (runModuleName(candidate.name) == module && declaration.title.view() == title) return declaration;
    }
  }
  throw std::out_of_range(std::string(title));
}

Result<zemtal::Interfaces> buildNothing(const Options& options, const TemporaryDirectory& output) {
  Warnings warnings;
  return zemtal::make(*zemtal::buildMakeActions(options, {output.path(), {}, {}}, {}), warnings, {});
}

TEST(PrimDocs, ListsEachEntryWithTheLinesOfItsText) {
  // Gives the title and the number of line feeds in its text, so "Function/15" is a text of
  // fifteen lines. The check that the text ends with a line feed is what makes that count equal
  // the number of lines.
  auto describe = [](const Declaration& declaration) {
    std::string_view text = declaration.comments.value().view();
    EXPECT_TRUE(!text.starts_with('\n') && text.ends_with('\n')) << text;
    return declaration.title.str() + "/" + std::to_string(std::ranges::count(text, '\n'));
  };
  std::vector<std::string> modules;
  for (const Module& module : primModules())
    modules.push_back(runModuleName(module.name) + ": " + join(module.declarations, " ", describe));
  EXPECT_THAT(
      modules,
      ElementsAre(
          "Prim: Function/15 List/7 Record/18 Float/6 Integer/6 String/9 Char/8 Boolean/3 Partial/6 Type/2 Symbol/4",
          "Prim.Boolean: Boolean/1 True/1 False/1", "Prim.Ordering: Ordering/3 LT/1 EQ/1 GT/1",
          "Prim.Row: Union/4 Nub/1 Lacks/1 Cons/3", "Prim.RowList: RowList/1 Cons/2 Nil/1 RowToList/3",
          "Prim.Symbol: Append/1 Compare/2 Cons/4",
          "Prim.TypeError: Warn/4 Fail/6 Doc/4 Text/5 Quote/5 QuoteLabel/5 Beside/5 Above/5"));
}

// The chosen titles occur in more than one module with different meanings: Boolean is a type in
// Prim but a kind in Prim.Boolean, and Cons occurs in Prim.Row, Prim.RowList and Prim.Symbol. A
// lookup by title alone would mix them up.
TEST(PrimDocs, TakesEachEntryFromTheTablesOfItsOwnModule) {
  auto kindOf = [](const Declaration& type) { return prettyPrintKind(type.info.get<ExternDataDeclaration>().kind); };
  auto fundepsOf = [](const Declaration& typeClass) {
    return renderJson(toJSON(typeClass.info.get<TypeClassDeclaration>().fundeps));
  };
  EXPECT_EQ(kindOf(entry("Prim", "List")), "Type -> Type");
  EXPECT_EQ(kindOf(entry("Prim", "Boolean")), "Type");
  EXPECT_TRUE(entry("Prim.Boolean", "Boolean").info.is<ExternKindDeclaration>());
  EXPECT_EQ(kindOf(entry("Prim.RowList", "Cons")), "Symbol -> Type -> Prim.RowList.RowList -> Prim.RowList.RowList");
  EXPECT_EQ(fundepsOf(entry("Prim.Row", "Cons")), R"([[["label","a","tail"],["row"]],[["label","row"],["a","tail"]]])");
  EXPECT_EQ(fundepsOf(entry("Prim.Symbol", "Cons")), R"([[["head","tail"],["symbol"]],[["symbol"],["head","tail"]]])");
}

TEST(PrimDocs, AreWrittenOnlyByABuildThatTargetsDocumentation) {
  TemporaryDirectory output;
  // This build must come first, because both share one directory and the second leaves a Prim
  // folder behind.
  ASSERT_TRUE(buildNothing(driverOptions, output));
  EXPECT_FALSE(pathExists(output / "Prim"));

  ASSERT_TRUE(buildNothing({.optTargets = {OutputKind::Docs}}, output));
  for (const Module& module : primModules()) {
    Json written = parseJson(readFile(output / (runModuleName(module.name) + "/docs.json"))).value();
    // Both sides go through renderJson, so this compares content and not layout. The check after
    // the loop reads the raw file and so also fixes how it begins.
    EXPECT_EQ(renderJson(written), renderJson(toJSON(module)));
  }
  EXPECT_THAT(
      readFile(output / "Prim.Boolean/docs.json"),
      ::testing::StartsWith(
          R"({"name":"Prim.Boolean","comments":"The Prim.Boolean module is embedded in the Orvanta compiler. )"
          R"(Unlike `Prim`, it is not imported implicitly. It contains a type level `Boolean` data structure.")"));
}

TEST(PrimDocs, StopAtTheFirstFileThatCannotBeWritten) {
  TemporaryDirectory output;
  // Writing a file below this path makes docs.json a directory, so it cannot be written as a file.
  output.write("Prim.Row/docs.json/obstacle", "");
  auto built = buildNothing({.optTargets = {OutputKind::Docs}}, output);
  ASSERT_FALSE(built);
  EXPECT_THAT(prettyPrintMultipleErrors({}, built.error()),
              HasSubstr("write JSON file: " + output / "Prim.Row/docs.json"));
  // Modules are written in the order of primModules(): Prim.Ordering precedes Prim.Row and is
  // already there, while Prim.RowList follows it and is never begun.
  EXPECT_TRUE(pathExists(output / "Prim.Ordering/docs.json"));
  EXPECT_FALSE(pathExists(output / "Prim.RowList"));
}

}  // namespace
}  // namespace orvanta::docs
