#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace support {

/// The texts that `show` gives for the items, with the separator between neighbours.
template <class Items, class Show = std::identity>
std::string join(const Items& items, std::string_view separator, Show&& show = {}) {
  std::string text;
  bool first = true;
  for (const auto& item : items) {
    if (!std::exchange(first, false)) text += separator;
    text += std::invoke(show, item);
  }
  return text;
}

}  // namespace support
