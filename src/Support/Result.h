#pragma once

#include <utility>

#include <tl/expected.hpp>

/// The value of a `tl::expected`; on failure the enclosing function returns that failure. Two in one argument list run
/// in no defined order, so give each its own statement.
#define TRY(...) SUPPORT_TRY(SUPPORT_JOIN(outcome, __COUNTER__), __VA_ARGS__)

#define SUPPORT_TRY(outcome, ...)                             \
  ({                                                          \
    auto outcome = (__VA_ARGS__);                             \
    if (!outcome) [[unlikely]]                                \
      return tl::make_unexpected(std::move(outcome.error())); \
    ::support::detail::valueOf(std::move(outcome));           \
  })
#define SUPPORT_JOIN(a, b) SUPPORT_PASTE(a, b)
#define SUPPORT_PASTE(a, b) a##b

namespace support::detail {

template <class T, class Error>
T valueOf([[maybe_unused]] tl::expected<T, Error>&& outcome) {
  if constexpr (!std::is_void_v<T>) return std::move(*outcome);
}

}  // namespace support::detail
