#pragma once

#include <cstddef>
#include <new>
#include <type_traits>
#include <vector>

#include "Support/Crash.h"
#include "Support/ScopedValue.h"

// Where the fuzzer counts coverage, an inlined `allocate` would bring an edge of its own to every place that builds a
// node, taken whenever that allocation happens to end a block. Kept out of line there, it is a function for each type,
// and the fuzzer leaves those uncounted; everywhere else it is inlined.
#if defined(__has_feature)
#if __has_feature(coverage_sanitizer)
#define SUPPORT_ARENA_ALLOCATE [[gnu::noinline]]
#endif
#endif
#ifndef SUPPORT_ARENA_ALLOCATE
#define SUPPORT_ARENA_ALLOCATE
#endif

namespace support {

/// Memory that is handed out by moving a pointer and given back all at once. One thread uses it at a time.
class Arena {
 public:
  static constexpr size_t kAlignment = 8;

  Arena() = default;
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;
  ~Arena();

  /// The arena of this thread's innermost `ArenaScope`.
  static Arena& current() {
    if (current_ == nullptr) [[unlikely]]
      internalError("no arena is current on this thread");
    return *current_;
  }

  /// Uninitialised room for `count` values.
  template <class T>
  SUPPORT_ARENA_ALLOCATE T* allocate(size_t count) {
    static_assert(std::is_trivially_destructible_v<T>, "an arena runs no destructors");
    static_assert(alignof(T) <= kAlignment);
    size_t size = (count * sizeof(T) + kAlignment - 1) & ~(kAlignment - 1);  // NOLINT(bugprone-sizeof-expression)
    if (size > static_cast<size_t>(end_ - next_)) [[unlikely]]
      grow(size);
    return reinterpret_cast<T*>(std::exchange(next_, next_ + size));
  }

  template <class T>
  const T* copy(const T& value) {
    return new (allocate<T>(1)) T(value);
  }

  size_t bytesUsed() const { return reserved_ - static_cast<size_t>(end_ - next_); }

 private:
  friend class ArenaScope;
  struct Block {
    std::byte* memory;
    size_t size;
  };

  void grow(size_t size);

  static inline constinit thread_local Arena* current_ = nullptr;
  std::byte* next_ = nullptr;
  std::byte* end_ = nullptr;
  size_t reserved_ = 0;
  std::vector<Block> blocks_;
};

/// Makes an arena the one in which this thread builds nodes and lists, until the end of the enclosing block.
class [[nodiscard]] ArenaScope {
 public:
  explicit ArenaScope(Arena& arena) : current_(Arena::current_, &arena) {}

 private:
  ScopedValue<Arena*> current_;
};

/// A new arena that lasts as long as the process.
Arena& newPermanentArena();

/// Builds a constant whose nodes outlive every job.
template <class Make>
auto permanent(Make make) {
  ArenaScope scope(newPermanentArena());
  return make();
}

}  // namespace support
