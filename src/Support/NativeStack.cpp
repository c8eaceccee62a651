#include "Support/NativeStack.h"

#include <exception>
#include <system_error>

#include <pthread.h>

namespace support {
namespace {

// Room for the frames between two checks, and for throwing.
constexpr size_t kReserve = size_t{512} << 10;

uintptr_t measureStackLimit() {
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
  void* lowest = nullptr;
  size_t size = 0;
  pthread_attr_getstack(&attributes, &lowest, &size);
  pthread_attr_destroy(&attributes);
  return reinterpret_cast<uintptr_t>(lowest) + kReserve;
}

struct Task {
  FunctionRef<void()> action;
  std::exception_ptr failure;
};

void* runTask(void* argument) {
  auto& task = *static_cast<Task*>(argument);
  try {
    task.action();
  } catch (...) {
    task.failure = std::current_exception();
  }
  return nullptr;
}

}  // namespace

void detail::stackLimitReached(uintptr_t frame) {
  if (stackLimit == UINTPTR_MAX) stackLimit = measureStackLimit();
  if (frame < stackLimit) throw NestingTooDeep();
}

void runOnLargeStack(FunctionRef<void()> action) {
  Task task{action, nullptr};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kLargeStackSize);
  pthread_t thread;
  int error = pthread_create(&thread, &attributes, runTask, &task);
  pthread_attr_destroy(&attributes);
  if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start a thread");
  pthread_join(thread, nullptr);
  if (task.failure) std::rethrow_exception(task.failure);
}

}  // namespace support
