// Keeps the targets and their seeds in working order in the builds that have no libFuzzer.

#include <gtest/gtest.h>

#include "Targets.h"

namespace zemtal::fuzzing {
namespace {

class FuzzTarget : public ::testing::TestWithParam<size_t> {};

TEST_P(FuzzTarget, SurvivesItsSeeds) {
  const Target& target = targets()[GetParam()];
  std::vector<std::string> seeds = target.seeds();
  EXPECT_FALSE(seeds.empty());
  for (const std::string& seed : seeds) EXPECT_NO_THROW(target.run(seed)) << seed;
}

INSTANTIATE_TEST_SUITE_P(, FuzzTarget, ::testing::Range(size_t{0}, targets().size()),
                         [](const auto& instance) { return std::string(targets()[instance.param].name); });

}  // namespace
}  // namespace zemtal::fuzzing
