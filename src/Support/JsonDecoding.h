#pragma once

// Reading values out of JSON. A type gets its reader from a `decode(json, result)` in its own namespace, which most
// often names one of the regular shapes here. The first failure ends a reading, and what it left in `result` is of no
// use.

#include <string>
#include <variant>
#include <vector>

#include "Support/Json.h"
#include "Support/Result.h"

namespace support {

/// The key of a member, or the index of an item.
using JsonStep = std::variant<std::string_view, size_t>;

struct JsonFailure {
  std::string message;
  std::vector<JsonStep> path;  ///< from the value that was given to the one that failed
};

template <class T = void>
using Decoded = tl::expected<T, JsonFailure>;

/// `Object`, `Array`, `String`, `Number`, `Boolean` or `Null`.
std::string_view kindName(Json json);

tl::unexpected<JsonFailure> decodingFailure(std::string message);
/// `expected Text, encountered Number`
tl::unexpected<JsonFailure> typeMismatch(std::string_view expected, Json found);

/// Puts `step` in front of the path of a failure.
Decoded<> under(JsonStep step, Decoded<> outcome);

Decoded<JsonObject> expectObject(std::string_view expected, Json json);
Decoded<List<Json>> expectArray(Json json);
Decoded<List<Json>> expectTuple(size_t size, Json json);
Decoded<Symbol> expectString(std::string_view expected, Json json);
Decoded<Json> expectMember(const JsonObject& object, std::string_view key);
Decoded<Symbol> expectStringMember(const JsonObject& object, std::string_view key);

/// A whole number, however it is written, that fits in `bits` bits with its sign.
Decoded<int64_t> expectWord(std::string_view expected, int bits, Json json);

Decoded<> decode(Json json, bool& result);
Decoded<> decode(Json json, int32_t& result);
Decoded<> decode(Json json, int64_t& result);
Decoded<> decode(Json json, Integer& result);
Decoded<> decode(Json json, Symbol& result);

/// The value that `json` stands for, in the current arena.
template <class T>
Decoded<T> parseJSON(Json json) {
  T result{};
  TRY(decode(json, result));
  return result;
}

template <class T>
Decoded<> decodeMember(const JsonObject& object, std::string_view key, T& result) {
  return under(key, decode(TRY(expectMember(object, key)), result));
}

/// Calls `step(index, field)` for each of the fields until one fails.
template <class Step, class... Fields>
Decoded<> decodeEach([[maybe_unused]] Step step, Fields&... fields) {
  Decoded<> outcome;
  [[maybe_unused]] size_t index = 0;
  static_cast<void>(((outcome = step(index++, fields)) && ...));
  return outcome;
}

template <class First, class Second>
Decoded<> decodePair(Json json, First& first, Second& second) {
  List<Json> items = TRY(expectTuple(2, json));
  return decodeEach([&](size_t i, auto& field) { return under(i, decode(items[i], field)); }, first, second);
}

template <IsContainer T>
Decoded<> decode(Json json, T& result) {
  if constexpr (IsPair<T>) {
    return decodePair(json, result.first, result.second);
  } else if constexpr (IsOptional<T>) {
    result.reset();
    return json.is<JsonNull>() ? Decoded<>() : decode(json, result.emplace());
  } else {
    List<Json> items = TRY(expectArray(json));
    std::vector<typename T::value_type> values(items.size());
    for (size_t i = 0; i < items.size(); ++i) TRY(under(i, decode(items[i], values[i])));
    result = values;
    return {};
  }
}

/// Calls `function` with all the fields of a described struct as its arguments.
template <Described T, class Function>
auto withFields([[maybe_unused]] T& value, Function function) {
  if constexpr (std::is_empty_v<T>) {
    return function();
  } else {
    auto spread = [&]<class... Field>(boost::mp11::mp_list<Field...>) { return function(value.*Field::pointer...); };
    return spread(boost::mp11::mp_rename<boost::describe::describe_members<T, boost::describe::mod_public>,
                                         boost::mp11::mp_list>{});
  }
}

/// The names of the alternatives of a sum.
template <IsSum T>
List<std::string_view> alternativeNames() {
  return []<class... Alts>(boost::mp11::mp_list<Alts...>) {
    return List<std::string_view>{structName<Alts>()...};
  }(typename T::Alternatives{});
}

/// Makes `result` its alternative at `index`, which `fill` reads.
template <IsSum T, class Fill>
Decoded<> decodeAlternative(size_t index, T& result, Fill fill) {
  using namespace boost::mp11;
  return mp_with_index<mp_size<typename T::Alternatives>>(index, [&](auto position) -> Decoded<> {
    mp_at<typename T::Alternatives, decltype(position)> alternative{};
    TRY(fill(alternative));
    result = alternative;
    return {};
  });
}

/// The regular shapes of one type, whose full name the failures give.
class JsonShapes {
 public:
  explicit constexpr JsonShapes(std::string_view typeName) : typeName_(typeName) {}

  /// The fields in order: a single one bare, any other number as an array. Their positions are no part of a path.
  template <Described T>
  Decoded<> positional(Json json, T& result) const {
    return withFields(result, [&](auto&... fields) -> Decoded<> {
      List<Json> items = TRY(payload(structName<T>(), sizeof...(fields), json));
      return decodeEach([&](size_t i, auto& field) { return decode(items[i], field); }, fields...);
    });
  }

  /// An object with a member for each field. That of an optional field may be missing.
  template <Described T>
  Decoded<> record(Json json, T& result) const {
    if (!json.is<JsonObject>()) return constructorMismatch(structName<T>(), "Object", kindName(json));
    Decoded<> outcome;
    forEachField<T>([&](auto field) {
      if (!outcome) return;
      auto& part = result.*field.pointer;
      if (std::optional<Json> member = json.get<JsonObject>().find(field.name))
        outcome = under(field.name, decode(*member, part));
      else if (!IsOptional<std::remove_reference_t<decltype(part)>>)
        outcome = missingField(structName<T>(), field.name);
    });
    return outcome;
  }

  /// An object whose one member has the name of an alternative, and its fields by position.
  template <IsSum T>
  Decoded<> sum(Json json, T& result) const {
    Choice choice = TRY(choose(alternativeNames<T>(), json));
    return decodeAlternative(choice.index, result, [&](auto& fields) { return positional(choice.contents, fields); });
  }

  /// The same with the fields by name.
  template <IsSum T>
  Decoded<> sumOfRecords(Json json, T& result) const {
    Choice choice = TRY(choose(alternativeNames<T>(), json));
    return decodeAlternative(choice.index, result, [&](auto& fields) { return record(choice.contents, fields); });
  }

  struct Choice {
    size_t index;
    Json contents;
  };

  /// The one member of an object, whose key is among `tags`.
  Decoded<Choice> choose(List<std::string_view> tags, Json json) const;

 private:
  Decoded<List<Json>> payload(std::string_view constructor, size_t count, Json json) const;
  tl::unexpected<JsonFailure> constructorMismatch(std::string_view constructor, std::string_view expected,
                                                  std::string_view found) const;
  tl::unexpected<JsonFailure> missingField(std::string_view constructor, std::string_view key) const;

  std::string_view typeName_;
};

template <class Left, class Right>
Decoded<> decode(Json json, Either<Left, Right>& result) {
  List<std::string_view> sides = {"Left", "Right"};
  JsonShapes::Choice choice = TRY(JsonShapes("Either").choose(sides, json));
  return under(sides[choice.index],
               decodeAlternative(choice.index, result, [&](auto& side) { return decode(choice.contents, side); }));
}

}  // namespace support
