#include <string>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Harness/MemoryBuild.h"

namespace zemtal::testing {
namespace {

// Written out, the types of `a100` and `b100` have 2^100 leaves: a walk that follows every path never ends.
TEST(TypeChecker, TakesTimeInStepWithTheNodesOfSharedTypes) {
  for (const char* doubling : {"({0}{1}, {0}{1})", "{{ left: {0}{1}, right: {0}{1} }}", "twice {0}{1}"}) {
    std::string source = R"(module Main where
twice :: forall t. t -> t -> Tuple t t
twice x y = (x, y)
agree :: forall t. t -> t -> Integer
agree _ _ = 0
main :: forall t. t -> Integer
main rigid = (\open -> let
    a0 = (rigid, open)
    b0 = (rigid, open)
)";
    for (int level = 0; level < 100; ++level) {
      for (char name : {'a', 'b'})
        source += fmt::format("    {}{} = {}\n", name, level + 1, fmt::format(fmt::runtime(doubling), name, level));
    }
    source += "  in agree a100 b100) 0\n";
    EXPECT_EQ(buildInMemory({{"Main.zt", source}}).errors, "") << doubling;
  }
}

}  // namespace
}  // namespace zemtal::testing
