/*
 * Guards deep recursion against running off the stack. `checkStack` comes here when a frame lies
 * below the thread's limit; the stack is then measured, the limit stored, and an exception thrown
 * if the room is really gone. Deep work can run on a thread with a large stack.
 */
#include "Support/NativeStack.h"

#include <exception>
#include <system_error>

#include <absl/base/config.h>
#include <pthread.h>

#ifdef ABSL_HAVE_ADDRESS_SANITIZER
#include <sanitizer/asan_interface.h>
#endif

namespace support {
namespace {

// Room for the frames between two checks, and for throwing.
constexpr size_t kReserve = size_t{512} << 10;

struct Stack {
  void* lowest = nullptr;
  size_t size = 0;
};

Stack measureStack() {
  Stack stack;
  pthread_attr_t attributes;
  if (pthread_getattr_np(pthread_self(), &attributes) != 0) return stack;
  pthread_attr_getstack(&attributes, &stack.lowest, &stack.size);
  pthread_attr_destroy(&attributes);
  return stack;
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
    // An exception that left the thread's function would end the program, so it is kept for the
    // caller.
    task.failure = std::current_exception();
  }
  return nullptr;
}

}  // namespace

void detail::stackLimitReached(uintptr_t frame) {
  Stack stack = measureStack();
  // Replaces the initial UINTPTR_MAX on a thread's first check, which then normally returns.
  stackLimit = reinterpret_cast<uintptr_t>(stack.lowest) + kReserve;
  if (frame >= stackLimit) return;
#ifdef ABSL_HAVE_ADDRESS_SANITIZER
  // The sanitizer does this itself at a throw, but not for a stack of this depth.
  __asan_unpoison_memory_region(stack.lowest, stack.size);
#endif
  throw NestingTooDeep();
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
  // The thread uses `task`, which lies on this stack, so the join must come before it is read or
  // goes away.
  pthread_join(thread, nullptr);
  if (task.failure) std::rethrow_exception(task.failure);
}

}  // namespace support
