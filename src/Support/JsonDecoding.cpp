/*
 * Checks JSON values against the C++ types they should fill, and words the failure when they do
 * not fit. The expect functions test the kind and hand back the contents, the decode overloads
 * convert them, and `JsonShapes` handles constructors and tagged sums. A failure starts with an
 * empty path, and callers on the way out put their steps in front. Numbers are measured as digits
 * and an exponent before they are expanded, so a short text such as 1e999999999 cannot demand a
 * huge string.
 */
#include "Support/JsonDecoding.h"

#include <array>

#include <fmt/core.h>

#include "Support/Join.h"
#include "Support/Unicode.h"

namespace support {
namespace {

// Limits the zeros that expanding an `Integer` may add to the digits written.
constexpr int64_t kMaxExponent = 1024;
// The largest int64_t, 9223372036854775807, has 19 digits, so a longer number is refused
// unexpanded.
constexpr int64_t kMaxWordDigits = 19;

// An exponent too large for a word stands for one that is still beyond every limit.
int64_t parseExponent(std::string_view text) {
  // Capping after each digit keeps the next `magnitude * 10 + 9` well within int64_t, however long
  // the exponent is.
  constexpr int64_t kHuge = int64_t{1} << 48;
  int64_t magnitude = 0;
  for (char c : text) {
    if (isDigit(c)) magnitude = std::min(magnitude * 10 + (c - '0'), kHuge);
  }
  return text.find('-') != std::string_view::npos ? -magnitude : magnitude;
}

// A number as digits times a power of ten, which can be measured before it is expanded.
class Decimal {
 public:
  // -12.50e3 gives the written exponent 3 - 2 = 1 and the digits 1250; dropping the trailing zero
  // leaves 125 and the exponent 2, which is -12500.
  explicit Decimal(JsonNumber number) {
    std::string_view text = number.text.view();
    size_t end = std::min(text.find_first_of("eE"), text.size());
    size_t point = text.find('.');
    sign_ = text.starts_with('-') ? "-" : "";
    writtenExponent_ = parseExponent(text.substr(end)) - static_cast<int64_t>(point < end ? end - point - 1 : 0);
    for (char c : text.substr(0, end)) {
      if (c > '0' || (c == '0' && !digits_.empty())) digits_ += c;
    }
    // Zero has no digits left; its exponent is set to 0 so that 0e-5 still counts as whole.
    for (exponent_ = digits_.empty() ? 0 : writtenExponent_; digits_.ends_with('0'); ++exponent_) digits_.pop_back();
  }

  /// The power of ten of the last digit that was written.
  int64_t writtenExponent() const { return writtenExponent_; }
  // This is enough because no trailing zeros remain: 1.50e1 is 15 with exponent 0, while 2.5 is 25
  // with exponent -1.
  bool isWhole() const { return exponent_ >= 0; }
  int64_t digitsBeforePoint() const { return std::ssize(digits_) + exponent_; }

  // Right for whole numbers only, and the caller must bound the size first. The added '0' gives
  // zero a digit to parse.
  Integer expand() const { return Integer::parse(sign_ + '0' + digits_ + zeros(exponent_)); }

  /// As `showDouble` would write it, but with every digit.
  std::string show() const {
    int64_t whole = digitsBeforePoint();
    // 12345678 has 8 digits before the point and becomes 1.2345678e7; 0.05 becomes 5.0e-2; 1200
    // becomes 1200.0.
    if (whole < 0 || whole > 7) return fmt::format("{}e{}", withPointAfter(1), whole - 1);
    return withPointAfter(static_cast<size_t>(whole));
  }

 private:
  static std::string zeros(int64_t count) { return std::string(static_cast<size_t>(std::max<int64_t>(count, 0)), '0'); }

  std::string withPointAfter(size_t count) const {
    std::string padded = digits_ + zeros(static_cast<int64_t>(count) + 1 - std::ssize(digits_));
    return sign_ + (count == 0 ? "0" : padded.substr(0, count)) + '.' + padded.substr(count);
  }

  std::string sign_;
  std::string digits_;  // without zeros at either end
  int64_t exponent_ = 0;
  int64_t writtenExponent_ = 0;
};

}  // namespace

std::string_view kindName(Json json) {
  // The order must match the alternatives of `Json`, whose index picks the name.
  constexpr std::array kNames = {"Object", "Array", "String", "Number", "Boolean", "Null"};
  return kNames.at(json.index());
}

tl::unexpected<JsonFailure> decodingFailure(std::string message) {
  return tl::unexpected(JsonFailure{std::move(message), {}});
}

tl::unexpected<JsonFailure> typeMismatch(std::string_view expected, Json found) {
  return decodingFailure(fmt::format("expected {}, encountered {}", expected, kindName(found)));
}

Decoded<> under(JsonStep step, Decoded<> outcome) {
  // Failures travel outwards, so each step goes in front of the inner ones. A key step is a view,
  // whose text must outlive the failure.
  if (!outcome) outcome.error().path.insert(outcome.error().path.begin(), step);
  return outcome;
}

Decoded<JsonObject> expectObject(std::string_view expected, Json json) {
  if (!json.is<JsonObject>()) return typeMismatch(expected, json);
  return json.get<JsonObject>();
}

Decoded<List<Json>> expectArray(Json json) {
  if (!json.is<JsonArray>()) return typeMismatch("[a]", json);
  return json.get<JsonArray>().items;
}

Decoded<List<Json>> expectTuple(size_t size, Json json) {
  if (!json.is<JsonArray>()) return typeMismatch(size == 2 ? "(a, b)" : "(a, b, c)", json);
  List<Json> items = json.get<JsonArray>().items;
  if (items.size() == size) return items;
  return decodingFailure(fmt::format("cannot unpack array of length {} into a tuple of length {}", items.size(), size));
}

Decoded<Symbol> expectString(std::string_view expected, Json json) {
  if (!json.is<JsonString>()) return typeMismatch(expected, json);
  return json.get<JsonString>().text;
}

Decoded<Json> expectMember(const JsonObject& object, std::string_view key) {
  if (std::optional<Json> member = object.find(key)) return *member;
  return decodingFailure(fmt::format(R"(key "{}" not present)", key));
}

Decoded<Symbol> expectStringMember(const JsonObject& object, std::string_view key) {
  // A missing key returns from here with an empty path, as the message names it; a member of the
  // wrong kind gets the key as its path below.
  Decoded<Symbol> text = expectString("String", TRY(expectMember(object, key)));
  if (!text) text.error().path = {key};
  return text;
}

Decoded<int64_t> expectWord(std::string_view expected, int bits, Json json) {
  if (!json.is<JsonNumber>()) return typeMismatch(expected, json);
  Decimal number(json.get<JsonNumber>());
  if (number.isWhole() && number.digitsBeforePoint() <= kMaxWordDigits) {
    std::optional<int64_t> word = number.expand().toInt64();
    // The shift leaves nothing but copies of the sign bit exactly when the number fits. With 32
    // bits, 2147483648 leaves 1 and is refused, while -2147483648 leaves -1 and passes.
    if (word && *word >> (bits - 1) == (*word < 0 ? -1 : 0)) return *word;
  }
  return decodingFailure(
      fmt::format("{} is either floating or will cause over or underflow: {}", expected, number.show()));
}

Decoded<> decode(Json json, bool& result) {
  if (!json.is<JsonBoolean>()) return typeMismatch("Bool", json);
  result = json.get<JsonBoolean>().value;
  return {};
}

Decoded<> decode(Json json, int32_t& result) {
  result = static_cast<int32_t>(TRY(expectWord("Int", 32, json)));
  return {};
}

Decoded<> decode(Json json, int64_t& result) {
  result = TRY(expectWord("Int", 64, json));
  return {};
}

Decoded<> decode(Json json, Integer& result) {
  if (!json.is<JsonNumber>()) return typeMismatch("Integer", json);
  Decimal number(json.get<JsonNumber>());
  // Must come before `expand`. It tests the exponent before trailing zeros are dropped: 1e1025 is
  // refused, while 1.0e1025 counts as 1024 and passes.
  if (number.writtenExponent() > kMaxExponent)
    return typeMismatch(fmt::format("a number with exponent <= {}", kMaxExponent), json);
  if (!number.isWhole()) return decodingFailure("expected Integer, encountered floating number " + number.show());
  result = number.expand();
  return {};
}

Decoded<> decode(Json json, Symbol& result) {
  result = TRY(expectString("Text", json));
  return {};
}

Decoded<JsonShapes::Choice> JsonShapes::choose(List<std::string_view> tags, Json json) const {
  auto expected = [&](std::string_view what, std::string_view found) {
    return decodingFailure(fmt::format("When parsing {} expected {} but got {}.", typeName_, what, found));
  };
  constexpr std::string_view kOneMember = "an Object with a single tag/contents pair";
  if (!json.is<JsonObject>()) return expected("Object", kindName(json));
  List<JsonMember> members = json.get<JsonObject>().members;
  if (members.size() != 1) return expected(kOneMember, fmt::format("{} pairs", members.size()));
  const auto& [key, contents] = members.front();
  const std::string_view* tag = std::ranges::find(tags, key.view());
  // The index counts within `tags`, so these must be in the order of the alternatives that
  // `decodeAlternative` picks from.
  if (tag != tags.end()) return Choice{static_cast<size_t>(tag - tags.begin()), contents};
  return expected(fmt::format("{} where the tag is one of [{}],", kOneMember, join(tags, ", ")), key.view());
}

Decoded<List<Json>> JsonShapes::payload(std::string_view constructor, size_t count, Json json) const {
  // A single field stands bare, so a field that is itself a list keeps its array and is not
  // unpacked here.
  if (count == 1) return List<Json>{json};
  if (!json.is<JsonArray>()) return constructorMismatch(constructor, "Array", kindName(json));
  List<Json> items = json.get<JsonArray>().items;
  // `positional` indexes the result by field, so its length must equal `count`; with no fields
  // that means [].
  if (items.size() == count) return items;
  auto arrayOf = [](size_t length) { return fmt::format("Array of length {}", length); };
  return constructorMismatch(constructor, count == 0 ? "an empty Array" : arrayOf(count), arrayOf(items.size()));
}

tl::unexpected<JsonFailure> JsonShapes::constructorMismatch(std::string_view constructor, std::string_view expected,
                                                            std::string_view found) const {
  return decodingFailure(fmt::format("When parsing the constructor {} of type {} expected {} but got {}.", constructor,
                                     typeName_, expected, found));
}

tl::unexpected<JsonFailure> JsonShapes::missingField(std::string_view constructor, std::string_view key) const {
  return decodingFailure(
      fmt::format("When parsing the record {} of type {} the key {} was not present.", constructor, typeName_, key));
}

}  // namespace support
