#include "Language/Orvanta/Make/Jobs.h"

#include <algorithm>
#include <mutex>

#include <malloc.h>
#include <sys/resource.h>
#include <tbb/global_control.h>
#include <tbb/info.h>
#include <tbb/task_group.h>

#include "Language/Orvanta/Errors.h"
#include "Support/CopyOut.h"
#include "Support/NativeStack.h"

namespace orvanta {
namespace {

// oneTBB aborts if it cannot start a thread, so where address space is limited the stacks get only a part of it.
size_t threadCount() {
  rlimit addressSpace{RLIM_INFINITY, RLIM_INFINITY};
  ::getrlimit(RLIMIT_AS, &addressSpace);
  return std::clamp<size_t>(addressSpace.rlim_cur / (4 * kLargeStackSize), 1, tbb::info::default_concurrency());
}

// Left to itself, glibc asks the system for a thread's heap page by page, and gives it back after every job.
void keepHeapsWarm() {
#ifdef M_TOP_PAD
  constexpr int kStep = 16 << 20;
  ::mallopt(M_TOP_PAD, kStep);
  ::mallopt(M_MMAP_THRESHOLD, kStep);
#endif
}

// Never destroyed: lifting a control stirs oneTBB's workers, which must not happen while the process exits.
struct ProcessSettings {
  tbb::global_control largeStacks{tbb::global_control::thread_stack_size, kLargeStackSize};
  tbb::global_control threads{tbb::global_control::max_allowed_parallelism, threadCount()};

  ProcessSettings() { keepHeapsWarm(); }
};

}  // namespace

struct Jobs::State {
  Arena& home = Arena::current();
  std::mutex homeMutex;
  tbb::task_group group;
};

Jobs::Jobs() {
  [[maybe_unused]] static const auto* settings = new ProcessSettings;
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
