#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "Support/List.h"
#include "Support/Result.h"

namespace orvanta {

using namespace support;

struct ErrorMessage;

/// Errors or warnings, in the order in which they were raised.
using MultipleErrors = List<ErrorMessage>;

/// A value, or the user's errors that prevented it.
template <class T = void>
using Result = tl::expected<T, MultipleErrors>;

/// Converts to a failed `Result` of any type.
using Failure = tl::unexpected<MultipleErrors>;

/// The values of `step` on each item, in order; the first failure ends it.
template <class Items, class Step>
auto traverse(const Items& items, Step&& step)
    -> Result<List<typename std::invoke_result_t<Step&, decltype(*items.begin())>::value_type>> {
  using Value = typename std::invoke_result_t<Step&, decltype(*items.begin())>::value_type;
  auto* values = Arena::current().allocate<Value>(items.size());
  size_t count = 0;
  for (const auto& item : items) {
    Value value = TRY(step(item));
    new (values + count++) Value(value);
  }
  return List<Value>::adopt(values, count);
}

}  // namespace orvanta
