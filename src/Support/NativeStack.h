#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "Support/FunctionRef.h"

namespace support {

/// The stack of every thread that runs passes: trees are as deep as statement lists and operator chains are long.
inline constexpr size_t kLargeStackSize = size_t{256} << 20;

/// The input is nested more deeply than the thread's stack can follow.
class NestingTooDeep : public std::runtime_error {
 public:
  NestingTooDeep() : std::runtime_error("The input is nested too deeply.") {}
};

namespace detail {
// Starts above every address, so that a thread's first check takes the slow path and measures its stack.
inline constinit thread_local uintptr_t stackLimit = UINTPTR_MAX;
void stackLimitReached(uintptr_t frame);
}  // namespace detail

/// Throws `NestingTooDeep` when the stack is nearly used up. `Node::match` does this, which covers most walks; any
/// other recursion whose depth the input decides calls it once for each level.
inline void checkStack() {
  auto frame = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  if (frame < detail::stackLimit) [[unlikely]]
    detail::stackLimitReached(frame);
}

/// Runs `action` on a thread with a stack of `kLargeStackSize`, waits for it, and passes on what it throws.
void runOnLargeStack(FunctionRef<void()> action);

}  // namespace support
