#pragma once

#include <functional>
#include <memory>

#include "Language/Orvanta/Result.h"
#include "Support/FunctionRef.h"

namespace orvanta {

/// Jobs that run on all cores, each on a large stack and with an arena of its own. The thread that waits for them
/// runs some of them too, so it needs a large stack itself.
class Jobs {
 public:
  Jobs();
  ~Jobs();

  /// A job may start others.
  void start(std::function<void()> job);

  /// Returns when every job has ended. If one throws, those that have not begun never do, and this throws in turn.
  void wait();

  /// Lets a job's diagnostics outlive it: copies them into the arena that was current when these jobs were made.
  MultipleErrors keep(MultipleErrors messages);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

/// Runs `step(0)` to `step(count - 1)` as jobs, and gives their outcomes in that order.
std::vector<Result<>> inParallel(size_t count, FunctionRef<Result<>(size_t)> step);

}  // namespace orvanta
