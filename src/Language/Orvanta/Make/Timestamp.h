#pragma once

#include <compare>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// A point in time, in UTC.
struct Timestamp {
  int64_t day = 0;          ///< counted from 1 January 1970
  int64_t picoseconds = 0;  ///< since midnight; a whole day or more only within a leap second

  auto operator<=>(const Timestamp&) const = default;
};

Timestamp timestampOf(std::timespec sinceEpoch);

/// `2020-01-02T03:04:05.5Z`
std::string showTimestamp(Timestamp timestamp);

/// Reads that form, and also one with a blank for the `T`, without seconds, or with an offset for the `Z`.
std::optional<Timestamp> parseTimestamp(std::string_view text);

}  // namespace orvanta
