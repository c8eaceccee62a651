#include <gtest/gtest.h>

#include "Language/Orvanta/Make/Jobs.h"
#include "Support/Crash.h"

namespace orvanta {
namespace {

// A module's job starts the jobs of its dependants; a fault in one must end the whole build, not leave it hanging.
TEST(Jobs, AFaultInOneEndsTheWaitWithIt) {
  Jobs jobs;
  for (int i = 0; i < 100; ++i) {
    jobs.start([&, i] {
      if (i == 50) internalError("a fault");
      jobs.start([] {});
    });
  }
  EXPECT_THROW(jobs.wait(), InternalError);
}

}  // namespace
}  // namespace orvanta
