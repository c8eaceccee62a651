#pragma once

// JSON as a tree in the current arena. Numbers keep the text they were written with, so none is ever rounded.

#include <concepts>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "Support/Integer.h"
#include "Support/Parts.h"
#include "Support/Symbol.h"

namespace support {

struct JsonObject;
struct JsonArray;
struct JsonString;
struct JsonNumber;
struct JsonBoolean;
struct JsonNull;

struct Json : Node<JsonObject, JsonArray, JsonString, JsonNumber, JsonBoolean, JsonNull> {
  using Node::Node;
};

using JsonMember = std::pair<Symbol, Json>;

struct JsonObject {
  List<JsonMember> members;  ///< no two share a key

  std::optional<Json> find(std::string_view key) const;
};
struct JsonArray {
  List<Json> items;
};
struct JsonString {
  Symbol text;
};
struct JsonNumber {
  Symbol text;
};
struct JsonBoolean {
  bool value;
};
struct JsonNull {};

/// How deeply a text may nest arrays and objects, so that whatever reads the value can recurse.
inline constexpr size_t kMaxJsonDepth = 2048;

/// The value of a text that is one JSON value and nothing else. Of the members that share a key, the first counts.
std::optional<Json> parseJson(std::string_view text);

/// The text of a value, without white space and with the members in their order. A malformed byte becomes U+FFFD.
std::string renderJson(Json value);

Json jsonObject(std::initializer_list<std::pair<std::string_view, Json>> members);

// A type gets its JSON form from a `toJSON` in its own namespace.

inline Json toJSON(Json value) { return value; }
inline Json toJSON(Symbol text) { return JsonString{text}; }
inline Json toJSON(std::string_view text) { return toJSON(Symbol(text)); }
Json toJSON(Integer number);

template <std::integral T>
Json toJSON(T value) {
  if constexpr (std::is_same_v<T, bool>)
    return JsonBoolean{value};
  else
    return toJSON(Integer(static_cast<int64_t>(value)));
}

/// Lists and pairs are arrays, and an absent value is null.
template <IsContainer T>
Json toJSON(const T& container) {
  if constexpr (IsList<T>)
    return JsonArray{container.map([](const auto& item) { return toJSON(item); })};
  else if constexpr (IsPair<T>)
    return JsonArray{{toJSON(container.first), toJSON(container.second)}};
  else
    return container ? toJSON(*container) : Json(JsonNull{});
}

template <class Left, class Right>
Json toJSON(const Either<Left, Right>& either) {
  return either.match(
      [&](const auto& side) { return jsonObject({{either.index() == 0 ? "Left" : "Right", toJSON(side)}}); });
}

/// The array of the forms of the arguments.
template <class... Items>
Json jsonArray(const Items&... items) {
  return JsonArray{List<Json>{toJSON(items)...}};
}

/// What stands for the fields of a constructor: a single one bare, any other number as an array.
inline Json jsonPayload(List<Json> fields) { return fields.size() == 1 ? fields[0] : Json(JsonArray{fields}); }

}  // namespace support
