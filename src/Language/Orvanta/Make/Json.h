#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace orvanta {

/// The value of a text that is one JSON value and nothing else. Of the members that share a name, the first counts.
std::optional<nlohmann::json> parseJson(std::string_view text);

/// The text as a JSON string. A malformed byte becomes U+FFFD.
std::string quoteJson(std::string_view text);

}  // namespace orvanta
