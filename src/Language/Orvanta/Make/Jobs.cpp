#include "Language/Orvanta/Make/Jobs.h"

#include <mutex>

#include <tbb/global_control.h>
#include <tbb/task_group.h>

#include "Language/Orvanta/Errors.h"
#include "Support/CopyOut.h"
#include "Support/NativeStack.h"

namespace orvanta {

struct Jobs::State {
  Arena& home = Arena::current();
  std::mutex homeMutex;
  tbb::task_group group;
};

Jobs::Jobs() {
  static const tbb::global_control largeStacks(tbb::global_control::thread_stack_size, kLargeStackSize);
  state_ = std::make_unique<State>();
}

Jobs::~Jobs() = default;

void Jobs::start(std::function<void()> job) {
  state_->group.run([job = std::move(job)] {
    Arena arena;
    ArenaScope scope(arena);
    job();
  });
}

void Jobs::wait() { state_->group.wait(); }

MultipleErrors Jobs::keep(MultipleErrors messages) {
  if (messages.empty()) return {};
  std::lock_guard lock(state_->homeMutex);
  return copyOut(messages, state_->home);
}

std::vector<Result<>> inParallel(size_t count, FunctionRef<Result<>(size_t)> step) {
  std::vector<Result<>> outcomes(count);
  Jobs jobs;
  for (size_t i = 0; i < count; ++i) {
    jobs.start([&, i] { outcomes[i] = step(i).map_error([&](MultipleErrors errors) { return jobs.keep(errors); }); });
  }
  jobs.wait();
  return outcomes;
}

}  // namespace orvanta
