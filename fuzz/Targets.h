#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zemtal::fuzzing {

/// A part of the compiler that takes bytes from outside.
struct Target {
  std::string_view name;
  /// Accepts or rejects the input; anything else, an exception included, is a fault. Needs an arena and a large stack.
  void (*run)(std::string_view input);
  /// The inputs to start from, which are made of the file tests and the library.
  std::vector<std::string> (*seeds)();
};

std::span<const Target> targets();

}  // namespace zemtal::fuzzing
