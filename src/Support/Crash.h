#pragma once

#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

namespace support {

/// A broken invariant of the compiler. No input may lead to one.
class InternalError : public std::logic_error {
 public:
  InternalError(std::string_view detail, std::source_location location, std::source_location raisedAt);

  /// Where in the compiler the invariant was tested.
  const std::source_location& location() const { return location_; }

  /// The message, then the call stack, innermost first: the raising call in this unit, then the call that tested
  /// the invariant.
  std::string report() const;

 private:
  std::source_location location_;
  std::source_location raisedAt_;
};

/// Throws an `InternalError`.
[[noreturn]] void internalError(std::string_view detail,
                                std::source_location location = std::source_location::current());

}  // namespace support
