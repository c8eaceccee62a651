/*
 * Runs whole builds in memory to check what is compiled, what is remembered and how failure ends a
 * build, then checks the text form of a module's exported functions. Passing an earlier build to
 * buildInMemory lets the next one reuse its results, so the modules generated the second time are
 * those that were really compiled. Most of the builds start from the same four modules.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Harness/MemoryBuild.h"
#include "Language/Zemtal/Make.h"
#include "Language/Zemtal/Make/InfoFile.h"

namespace zemtal::testing {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> compiledModules(const MemoryBuild& build) {
  std::vector<std::string> names;
  for (const auto& [name, module] : build.generated) names.push_back(runModuleName(name));
  return names;
}

// B and C both import A, and D imports both, so a change can reach D by one side while the other
// stays untouched.
const Files kDiamond = {
    {"A.zt", "module A where\ndata T = T\na :: T -> T\na x = x\n"},
    {"B.zt", "module B where\nimport A\nb = a T\n"},
    {"C.zt", "module C where\nimport A\nc = T\n"},
    {"D.zt", "module D where\nimport B\nimport C\nd = [b, c]\n"},
};

TEST(Make, RebuildsOnlyWhatChangedAndWhatDependsOnIt) {
  MemoryBuild first = buildInMemory(kDiamond);
  ASSERT_EQ(first.errors, "");
  EXPECT_THAT(compiledModules(buildInMemory(kDiamond, first)), ElementsAre());

  Files edited = kDiamond;
  // Even a comment changes the contents of B, so B and its dependant D are compiled again, yet the
  // resulting core must be equal. A and C are left alone.
  edited["B.zt"] += "-- a comment\n";
  MemoryBuild second = buildInMemory(edited, first);
  EXPECT_THAT(compiledModules(second), ElementsAre("B", "D"));
  for (const auto& [name, module] : second.generated) EXPECT_EQ(module.core, first.generated.at(name).core);
}

TEST(Make, ForgetsFailedAndSkippedModules) {
  Files broken = kDiamond;
  broken["B.zt"] += "e = missing\n";
  MemoryBuild build = buildInMemory(broken, buildInMemory(kDiamond));
  using ::testing::Key;
  // B fails and D is skipped because of it. Were either still in the cache, a later build could
  // take it for up to date.
  EXPECT_THAT(build.cacheDb, ElementsAre(Key(moduleNameFromString("A")), Key(moduleNameFromString("C"))));
}

TEST(Make, GivesTheSameOutcomeWhateverTheScheduling) {
  Files files = kDiamond;
  for (int i = 0; i < 40; ++i)
    files[fmt::format("M{}.zt", i)] =
        fmt::format("module M{} where\nimport D\nf x = {}\n", i, i % 4 == 0 ? "x x" : "{d, x}");
  MemoryBuild first = buildInMemory(files);
  // The four modules of the diamond and 30 of the 40 others compile; the ten whose number is
  // divisible by 4 apply x to itself, which has no type.
  ASSERT_EQ(first.generated.size(), 34U);
  for (int run = 0; run < 5; ++run) {
    MemoryBuild again = buildInMemory(files);
    EXPECT_EQ(again.errors, first.errors);
    EXPECT_EQ(again.warnings, first.warnings);
    for (const auto& [name, module] : again.generated) EXPECT_EQ(module.core, first.generated.at(name).core);
  }
}

TEST(Make, SeesToTheEndOfALongChainOfImports) {
  Files files{{"M0.zt", "module M0 where\ndata T = T\nv0 = T\n"}};
  for (int i = 1; i < 2000; ++i)
    files[fmt::format("M{}.zt", i)] = fmt::format("module M{0} where\nimport M{1}\nv{0} = v{1}\n", i, i - 1);
  MemoryBuild build = buildInMemory(files);
  EXPECT_EQ(build.errors, "");
  EXPECT_EQ(build.interfaces.size(), 2000U);
}

TEST(Make, EndsWithWhatAJobThrows) {
  struct Broken final : MakeActions {
    void reportProgress(ModuleName) override {}
    Result<> generateCode(const corefn::Module& module, DeferredDocs) override {
      // Throws from within the job of one module, while others depend on it; the exception has to
      // come out of make.
      if (runModuleName(module.cmName) == "B") internalError("broken");
      return {};
    }
  } actions;
  std::vector<SourceFile> sources;
  for (const auto& [path, text] : kDiamond) sources.push_back({Symbol(path), text});
  Warnings warnings;
  EXPECT_THROW(make(actions, warnings, parseModulesFromFiles(sources).value()), InternalError);
}

TEST(InfoFile, ReadsBackWhatItWrites) {
  Symbol odd("é1\"\x0EH\x01'");
  List<core_erlang::FunName> exports{{{"module_info"_sym}, 1}, {{"module_info"_sym}, 0}, {{odd}, 12}};
  std::string text = renderModInfo(exports);
  // The \& keeps neighbours apart: without it, \233 would run on into the digit 1, and \SO
  // followed by H would read as \SOH.
  EXPECT_EQ(text, R"([("module_info",1),("module_info",0),("\233\&1\"\SO\&H\SOH'",12)])");
  // Two arities of one name end up in a single entry, and the later one wins: module_info keeps 0,
  // not 1.
  EXPECT_EQ(parseModInfo(text), (ModInfo{{"module_info"_sym, 0}, {odd, 12}}));
  EXPECT_EQ(parseModInfo(" [ ( \"f\" , 2 ) ]\n"), (ModInfo{{"f"_sym, 2}}));
  for (const char* bad : {"", "[", R"([("f",2),])", R"([("f\q",2)])", R"([("f)", "[] x"})
    EXPECT_FALSE(parseModInfo(bad)) << bad;
}

}  // namespace
}  // namespace zemtal::testing
