/*
 * Turns JSON text into a tree of handles and back again. For reading, the library's event parser
 * drives a builder that gathers finished values and folds them into one parent whenever an array
 * or object closes. For writing, one recursive walk appends to a single string. The tree lies in
 * the arena that is current during the call, so a value must not outlive that arena.
 */
#include "Support/Json.h"

#include <vector>

#include <absl/container/flat_hash_set.h>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Support/Unicode.h"

namespace support {
namespace {

// The library refuses a number beyond the range of its floating type, even though only the text is wanted here.
using Syntax = nlohmann::basic_json<std::map, std::vector, std::string, bool, int64_t, uint64_t, long double>;

// Each callback answers whether to go on: false ends the parse as a failure.
class ValueBuilder final : public Syntax::json_sax_t {
 public:
  // Needs a successful parse; after a failure there may be no value.
  Json root() const { return values_.front(); }

  bool null() override { return add(JsonNull{}); }
  bool boolean(bool value) override { return add(JsonBoolean{value}); }
  bool number_integer(int64_t value) override { return addNumber(std::to_string(value)); }
  bool number_unsigned(uint64_t value) override { return addNumber(std::to_string(value)); }
  // Integers too large for 64 bits arrive here too, so 18446744073709551616 keeps its digits
  // because the text is stored and the rounded value ignored.
  bool number_float(long double, const std::string& text) override { return addNumber(text); }
  bool string(std::string& text) override { return add(toJSON(text)); }
  // Keys and values alternate in `values_` until `end_object` pairs them.
  bool key(std::string& text) override { return string(text); }
  bool start_object(size_t) override { return open(); }
  bool start_array(size_t) override { return open(); }
  bool end_array() override { return add(JsonArray{close()}); }
  bool binary(binary_t&) override { return false; }
  bool parse_error(size_t, const std::string&, const Syntax::exception&) override { return false; }

  bool end_object() override {
    std::vector<Json> keysAndValues = close();
    std::vector<JsonMember> members;
    absl::flat_hash_set<Symbol> seen;
    for (size_t i = 0; i < keysAndValues.size(); i += 2) {
      Symbol key = keysAndValues[i].get<JsonString>().text;
      // For {"a":1,"a":2} the loop sees a, 1, a, 2 and keeps a with 1; the set spares a search
      // through the earlier members.
      if (seen.insert(key).second) members.emplace_back(key, keysAndValues[i + 1]);
    }
    return add(JsonObject{members});
  }

 private:
  bool add(Json value) {
    values_.push_back(value);
    return true;
  }

  bool addNumber(std::string_view text) { return add(JsonNumber{Symbol(text)}); }

  // Sets the outer values aside. The 2048th nested level still passes; the next one stops the
  // parse.
  bool open() {
    enclosing_.push_back(std::exchange(values_, {}));
    return enclosing_.size() <= kMaxJsonDepth;
  }

  std::vector<Json> close() {
    std::vector<Json> closed = std::exchange(values_, std::move(enclosing_.back()));
    enclosing_.pop_back();
    return closed;
  }

  std::vector<Json> values_;  // those of the innermost open array or object
  // After `[1,[2` this holds {} and {1}, while `values_` holds {2}; its size is the depth.
  std::vector<std::vector<Json>> enclosing_;
};

std::string quoteJson(std::string_view text) {
  std::string quoted = "\"";
  while (!text.empty()) {
    switch (char32_t c = takeCodePoint(text)) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      default:
        if (c < ' ')
          quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
          appendUtf8(quoted, c);
    }
  }
  return quoted + '"';
}

// Recursion goes through `match`, whose stack check turns a tree too deep for the thread into
// `NestingTooDeep`.
void render(std::string& text, Json value) {
  value.match(
      [&](const JsonObject& object) {
        text += '{';
        for (const JsonMember& member : object.members) {
          if (&member != object.members.begin()) text += ',';
          text += quoteJson(member.first.view()) + ':';
          render(text, member.second);
        }
        text += '}';
      },
      [&](const JsonArray& array) {
        text += '[';
        for (const Json& item : array.items) {
          if (&item != array.items.begin()) text += ',';
          render(text, item);
        }
        text += ']';
      },
      [&](const JsonString& string) { text += quoteJson(string.text.view()); },
      [&](const JsonNumber& number) { text += number.text.view(); },
      [&](const JsonBoolean& boolean) { text += boolean.value ? "true" : "false"; }, [&](JsonNull) { text += "null"; });
}

}  // namespace

std::optional<Json> JsonObject::find(std::string_view key) const {
  for (const auto& [name, value] : members) {
    if (name.view() == key) return value;
  }
  return std::nullopt;
}

std::optional<Json> parseJson(std::string_view text) {
  // The library would skip a byte-order mark, and stop at a NUL.
  if (text.starts_with("\xEF\xBB\xBF") || text.find('\0') != std::string_view::npos) return std::nullopt;
  ValueBuilder builder;
  return Syntax::sax_parse(text, &builder) ? std::optional(builder.root()) : std::nullopt;
}

std::string renderJson(Json value) {
  std::string text;
  render(text, value);
  return text;
}

// The keys must differ, as the members are taken over in the given order without a check for
// repeats.
Json jsonObject(std::initializer_list<std::pair<std::string_view, Json>> members) {
  std::vector<JsonMember> interned;
  for (const auto& [key, value] : members) interned.emplace_back(Symbol(key), value);
  return JsonObject{interned};
}

Json toJSON(Integer number) { return JsonNumber{Symbol(number.toString())}; }

}  // namespace support
