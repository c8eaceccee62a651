#include <gtest/gtest.h>

#include "Support/Arena.h"
#include "Support/NativeStack.h"

// Tests run as jobs do: on a large stack, with an arena at hand.
int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  int status = 0;
  support::runOnLargeStack([&] {
    support::Arena arena;
    support::ArenaScope scope(arena);
    status = RUN_ALL_TESTS();
  });
  return status;
}
