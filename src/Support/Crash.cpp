#include "Support/Crash.h"

#include <algorithm>

#include <fmt/core.h>

namespace support {
namespace {

// The build gives source paths from the top of the checkout (`src/Support/Crash.cpp`), or from the folder of the build,
// as a shared compiler cache makes them (`../src/Support/Crash.cpp`).
std::string_view fromTop(std::string_view path) {
  while (path.starts_with("../")) path.remove_prefix(3);
  return path;
}

// A unit is named by its path below `src` (`Support.Crash`).
std::string unitOf(std::string_view path) {
  if (path.starts_with("src/")) path.remove_prefix(4);
  path = path.substr(0, path.rfind('.'));
  std::string unit(path);
  std::ranges::replace(unit, '/', '.');
  return unit;
}

std::string callLine(std::string_view function, const std::source_location& site) {
  std::string_view path = fromTop(site.file_name());
  return fmt::format("  {}, called at {}:{}:{} in zemtal:{}", function, path, site.line(), site.column(), unitOf(path));
}

}  // namespace

InternalError::InternalError(std::string_view detail, std::source_location location, std::source_location raisedAt)
    : std::logic_error("An internal error occurred during compilation: " + std::string(detail) +
                       "\nPlease report this at " ZEMTAL_ISSUE_TRACKER),
      location_(location),
      raisedAt_(raisedAt) {}

std::string InternalError::report() const {
  return fmt::format("{}\nCall stack:\n{}\n{}", what(), callLine("error", raisedAt_),
                     callLine("internalError", location_));
}

void internalError(std::string_view detail, std::source_location location) {
  throw InternalError(detail, location, std::source_location::current());
}

}  // namespace support
