// Reading names, strings and source positions.

#include "Language/Orvanta/Forms/FromJson.h"
#include "Language/Orvanta/Forms/IdentForm.h"
#include "Support/Join.h"

namespace orvanta {
namespace {

Decoded<Ident> pack(const forms::GenIdent& generated) {
  // The form holds an Integer and the packed name an int64_t. The number goes back into JSON
  // because expectWord takes JSON, and one that it refuses ends the read here instead of being
  // packed.
  int64_t number = TRY(expectWord("Integer", 62, toJSON(generated.number)));
  return generated.name ? Ident::generated(*generated.name, number) : Ident::generated(number);
}

}  // namespace

Decoded<> decode(Json json, ProperName& result) { return decode(json, result.runProperName); }
Decoded<> decode(Json json, OpName& result) { return decode(json, result.runOpName); }
Decoded<> decode(Json json, Label& result) { return decode(json, result.runLabel); }

Decoded<> decode(Json json, ModuleName& result) {
  // The segments are joined with dots and handed on as one string, so ["Data", "Map"] becomes
  // "Data.Map".
  List<Symbol> segments = TRY(parseJSON<List<Symbol>>(json));
  result = moduleNameFromString(join(segments, ".", &Symbol::view));
  return {};
}

Decoded<> decode(Json json, Ident& result) {
  forms::IdentForm form;
  // The JSON is read into the unpacked sum first and packed afterwards. result is assigned only
  // when both steps succeed.
  TRY(JsonShapes("Language.Orvanta.Names.Ident").sum(json, form));
  result = TRY(form.match<Decoded<Ident>>([](forms::Ident plain) { return Ident(plain.name); },
                                          [](const forms::GenIdent& generated) { return pack(generated); },
                                          [](forms::UnusedIdent) { return Ident::unused(); }));
  return {};
}

Decoded<> decode(Json json, OVString& result) {
  // Text comes as a JSON string. The array of code units is the other form that toJSON(OVString)
  // writes, for strings that do not decode to text.
  if (const auto* string = json.as<JsonString>()) {
    result = mkString(string->text);
    return {};
  }
  if (!json.is<JsonArray>()) return typeMismatch("array of UTF-16 code units", json);
  std::u16string units;
  for (Json item : json.get<JsonArray>().items) {
    // An item that is no 32-bit integer becomes -1 and so falls into the same range check: 65535
    // is accepted, while 65536, -1 and "a" give the same error.
    int32_t unit = parseJSON<int32_t>(item).value_or(-1);
    if (unit < 0 || unit > 0xFFFF) return typeMismatch("two-byte non-negative integer", item);
    units += static_cast<char16_t>(unit);
  }
  result = OVString::fromUnits(units);
  return {};
}

Decoded<> decode(Json json, SourcePos& result) {
  List<int32_t> numbers = TRY(parseJSON<List<int32_t>>(json));
  if (numbers.size() != 2)
    return decodingFailure("Pattern match failure in do expression at src/Language/Orvanta/AST/SourcePos:47:5-15");
  result = {numbers[0], numbers[1]};
  return {};
}

Decoded<> decode(Json json, SourceSpan& result) {
  JsonObject object = TRY(expectObject("SourceSpan", json));
  result.spanName = TRY(expectStringMember(object, "name"));
  TRY(decodeMember(object, "start", result.spanStart));
  return decodeMember(object, "end", result.spanEnd);
}

Decoded<> decode(Json json, Comment& result) {
  return JsonShapes("Language.Orvanta.Comments.Comment").sum(json, result);
}

Decoded<> decode(Json json, SourceAnn& result) { return decodePair(json, result.span, result.comments); }

}  // namespace orvanta
