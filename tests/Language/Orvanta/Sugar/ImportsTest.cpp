#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Harness/MemoryBuild.h"

namespace zemtal::testing {
namespace {

// Beyond a certain number, open imports are kept in another way. That must not show.
TEST(Imports, ManyOpenImportsBehaveLikeFew) {
  Files files;
  std::string imports;
  for (int i = 10; i < 50; ++i) {
    files[fmt::format("M{}.zt", i)] = fmt::format("module M{0} where\ndata T{0} = K{0}\ndata Shared\n", i);
    imports += fmt::format("import M{}{}\n", i, i == 10 || i == 49 ? "" : " hiding (Shared)");
  }
  auto errorsOf = [&](const std::string& body) {
    files["Main.zt"] = "module Main where\n" + imports + body;
    return buildInMemory(files).errors;
  };

  EXPECT_EQ(errorsOf("main :: (T11, T48)\nmain = (K11, K48)\n"), "");
  std::string conflict = errorsOf("type S = Shared\n");
  EXPECT_NE(conflict.find("from the following modules:\n\n    M10\n    M49\n\n"), std::string::npos) << conflict;
}

}  // namespace
}  // namespace zemtal::testing
