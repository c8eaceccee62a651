// A build on the file system that finds an `externs.json` among its earlier output.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Harness/TemporaryDirectory.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Zemtal/Make.h"
#include "Language/Zemtal/Make/FileActions.h"

namespace zemtal::testing {
namespace {

// These pieces are arguments to the format below, so their braces stay single while those of the
// pattern itself are doubled. They are also the handles by which a test swaps out one part of the
// interface.
constexpr std::string_view kSpan = R"({"name":"A.zt","start":[1,1],"end":[2,1]})";
constexpr std::string_view kKind = R"({"tag":"NamedKind","contents":[["Prim"],"Type"]})";
constexpr std::string_view kType = R"({"tag":"TypeConstructor","contents":[["A"],"T"]})";

// The interface of `A` below, with all its sorts of record.
const std::string kExterns = fmt::format(
    R"({{"efVersion":"0.13.6","efModuleName":["A"],"efSourceSpan":{0},"efTypeFixities":[],"unknown":1,
"efExports":[{{"TypeRef":[{0},"T",["T"]]}},{{"TypeClassRef":[{0},"C"]}},{{"ValueOpRef":[{0},"%"]}},
             {{"ValueRef":[{0},{{"Ident":"a"}}]}}],
"efImports":[{{"eiModule":["Prim"],"eiImportType":{{"Implicit":[]}}}}],
"efFixities":[{{"efAssociativity":"infixl","efPrecedence":4,"efOperator":"%","efAlias":[["A"],{{"Left":{{"Ident":"a"}}}}]}}],
"efDeclarations":[
 {{"EDType":{{"edTypeName":"T","edTypeKind":{1},"edTypeDeclarationKind":{{"DataType":{{"args":[],"ctors":[["T",[]]]}}}}}}}},
 {{"EDDataConstructor":{{"edDataCtorName":"T","edDataCtorOrigin":"data","edDataCtorTypeCtor":"T","edDataCtorType":{2},
                        "edDataCtorFields":[]}}}},
 {{"EDClass":{{"edClassName":"C","edClassTypeArguments":[["x",null]],"edClassMembers":[],"edClassConstraints":[],
              "edFunctionalDependencies":[{{"determiners":[],"determined":[0]}}],"edIsEmpty":true}}}},
 {{"EDValue":{{"edValueName":{{"Ident":"a"}},"edValueType":{2}}}}}]}})",
    kSpan, kKind, kType);

// Changes the first occurrence only. The text must contain the part sought: otherwise find gives
// npos and replace throws, so an outdated pattern cannot pass unnoticed.
std::string replaced(std::string text, std::string_view from, std::string_view to) {
  return text.replace(text.find(from), from.size(), to);
}

// Keeps two modules both on disk and in memory: the build parses the copies in memory, while the
// file actions are given the paths on disk. Output stays in the directory between calls of build,
// so a test can build once, alter what was left behind and build again.
class StoredInterface : public ::testing::Test {
 protected:
  StoredInterface() {
    for (const SourceFile& source : sources_) directory.write(source.path.view(), source.text);
    directory.write("out/A/corefn.json", "");
  }

  // The lines of progress, or else the code of the first error.
  std::string build() {
    BuildFiles files{directory / "out"};
    for (const char* name : {"A", "B"}) files.sources[moduleNameFromString(name)] = directory / name + ".zt";
    std::string progress;
    Warnings warnings;
    // The lines are joined as they come, each bringing its own line break.
    auto actions = buildMakeActions(driverOptions, files, [&](std::string_view line) { progress += line; });
    Result<Interfaces> built = make(*actions, warnings, parseModulesFromFiles(sources_).value());
    return built ? progress : std::string(errorCode(built.error().front()));
  }

  TemporaryDirectory directory;

 private:
  // A must declare what kExterns describes, namely T, C, a and %, and B uses the type, the
  // constructor, the value and the operator, so that it depends on several sorts of record.
  std::vector<SourceFile> sources_ = {
      {"A.zt"_sym, "module A where\ndata T = T\nclass C x | -> x\na :: T\na = T\ninfixl 4 a as %\n"},
      {"B.zt"_sym, "module B where\nimport A\nb :: List T\nb = [a, T, (%)]\n"},
  };
};

const std::string kBoth = "Compiling A\nCompiling B\n";

TEST_F(StoredInterface, TakesThePlaceOfItsModule) {
  ASSERT_EQ(build(), kBoth);
  // Kept from a build that compiled A itself, to show that B comes out the same when A is known
  // only by its stored interface.
  std::string core = readFile(directory / "out/B.core");
  directory.write("out/A/externs.json", kExterns);
  EXPECT_EQ(build(), "Compiling B\n");
  EXPECT_EQ(readFile(directory / "out/B.core"), core);
}

TEST_F(StoredInterface, CountsAsAbsentIfItIsBad) {
  ASSERT_EQ(build(), kBoth);
  // Besides broken text, this covers a different version, a wrong module name, values of the wrong
  // sort, and types or kinds still unknown. Each copy differs from the good one in one place, so a
  // single flaw must be enough to have A compiled again.
  for (const std::string& bad :
       {std::string(), std::string("{}"), std::string(100'000, '['), kExterns + "x", replaced(kExterns, "13.6", "13.5"),
        replaced(kExterns, "infixl", "left"), replaced(kExterns, "true", "null"), replaced(kExterns, "[0]", "[0.5]"),
        replaced(kExterns, R"(["A"])", R"(["Other"])"), replaced(kExterns, kType, R"({"tag":"TUnknown","contents":0})"),
        replaced(kExterns, kKind, R"({"tag":"KUnknown","contents":0})")}) {
    directory.write("out/A/externs.json", bad);
    EXPECT_EQ(build(), kBoth) << bad.substr(0, 2000);
  }
}

TEST_F(StoredInterface, FailsTheBuildIfItCannotBeRead) {
  ASSERT_EQ(build(), kBoth);
  // A directory of that name exists but cannot be read as a file. Unlike bad contents, this is
  // reported and not taken for absence.
  createDirectory(directory / "out/A/externs.json");
  EXPECT_EQ(build(), "FileIOError");
}

}  // namespace
}  // namespace zemtal::testing
