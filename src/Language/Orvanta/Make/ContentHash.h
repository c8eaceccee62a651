#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvanta {

/// The SHA-512 digest of a file's bytes.
struct ContentHash {
  std::array<uint8_t, 64> digest{};

  bool operator==(const ContentHash&) const = default;
};

ContentHash hash(std::string_view bytes);

/// The digest in lower-case hexadecimal.
std::string showContentHash(const ContentHash& contentHash);

/// Reads 128 hexadecimal digits of either case.
std::optional<ContentHash> parseContentHash(std::string_view text);

}  // namespace orvanta
