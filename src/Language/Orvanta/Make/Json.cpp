/*
 * Reads and writes JSON text. For reading, `parseJson` lets the library's parser drive a
 * `ValueBuilder`, whose callbacks fill in the tree that `parseJson` owns; a callback that returns
 * false ends the parse and leaves no value. Writing is separate from that and goes one code point
 * at a time.
 */
#include "Language/Orvanta/Make/Json.h"

#include <deque>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "Support/Unicode.h"

namespace orvanta {
namespace {

using nlohmann::json;

// The library's own builder keeps the last of the members that share a name.
class ValueBuilder final : public json::json_sax_t {
 public:
  explicit ValueBuilder(json& root) : slot_(&root) {}

  bool null() override { return add(nullptr); }
  bool boolean(bool value) override { return add(value); }
  bool number_integer(number_integer_t value) override { return add(value); }
  bool number_unsigned(number_unsigned_t value) override { return add(value); }
  bool number_float(number_float_t value, const string_t&) override { return add(value); }
  bool string(string_t& value) override { return add(std::move(value)); }
  bool start_object(size_t) override { return open(json::object()); }
  bool start_array(size_t) override { return open(json::array()); }
  bool end_object() override { return close(); }
  bool end_array() override { return close(); }
  bool binary(binary_t&) override { return false; }
  bool parse_error(size_t, const std::string&, const json::exception&) override { return false; }

  bool key(string_t& name) override {
    json& object = *open_.back();
    // A repeated name gets a throwaway slot, so `{"a":1,"a":2}` keeps 1, and a second value that
    // is itself a container can still be walked. A deque does not move its elements when it grows
    // at the end, so pointers to them in `open_` stay valid.
    slot_ = object.contains(name) ? &dropped_.emplace_back() : &object[name];
    return true;
  }

 private:
  bool add(json value) {
    // In an array each value makes its own slot. In an object `key` has already set it, and at the
    // top it is still the root.
    if (!open_.empty() && open_.back()->is_array()) slot_ = &open_.back()->emplace_back();
    *slot_ = std::move(value);
    return true;
  }

  bool open(json container) {
    add(std::move(container));
    // Must follow `add`, which may have moved `slot_` to where the container now lies.
    open_.push_back(slot_);
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  json* slot_;
  std::vector<json*> open_;
  std::deque<json> dropped_;
};

}  // namespace

std::optional<json> parseJson(std::string_view text) {
  // The library would skip a byte-order mark, and stop at a NUL.
  if (text.starts_with("\xEF\xBB\xBF") || text.find('\0') != std::string_view::npos) return std::nullopt;
  std::optional<json> value(std::in_place);
  ValueBuilder builder(*value);
  if (!json::sax_parse(text, &builder)) value.reset();
  return value;
}

std::string quoteJson(std::string_view text) {
  std::string quoted = "\"";
  while (!text.empty()) {
    switch (char32_t c = support::takeCodePoint(text)) {
      case '"': quoted += "\\\""; break;
      case '\\': quoted += "\\\\"; break;
      case '\n': quoted += "\\n"; break;
      case '\r': quoted += "\\r"; break;
      case '\t': quoted += "\\t"; break;
      default:
        if (c < ' ')
          quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
          support::appendUtf8(quoted, c);
    }
  }
  return quoted + '"';
}

}  // namespace orvanta
