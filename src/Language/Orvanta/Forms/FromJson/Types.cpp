// Reading kinds, types, constraints and what the environment records about types.

#include <fmt/core.h>

#include "Language/Orvanta/Forms/FromJson.h"

namespace orvanta {
namespace {

// The trees within a node are read after its other fields, and fail at the path of the node itself.
template <class Field>
constexpr bool kIsSubtree = holdsAnyOf<Field, Type, Kind, Constraint>();

// The position in alternativeNames is the index that decodeAlternative is given, so both must
// count the alternatives in the same order. An unknown name gives nullopt, and the callers word
// the error.
template <IsSum T>
std::optional<size_t> alternativeNamed(std::string_view name) {
  List<std::string_view> names = alternativeNames<T>();
  const std::string_view* found = std::ranges::find(names, name);
  return found != names.end() ? std::optional<size_t>(found - names.begin()) : std::nullopt;
}

// This never fails: a missing or unreadable annotation becomes NullSourceAnn. So the empty array
// that noAnnotation writes cannot make a whole tree fail.
SourceAnn annotationOf(const JsonObject& node, std::string_view key) {
  std::optional<Json> member = node.find(key);
  return member ? parseJSON<SourceAnn>(*member).value_or(NullSourceAnn) : NullSourceAnn;
}

// For a node without fields "contents" is not looked at, whether it is there or not.
Decoded<> decodeContents(const JsonObject&) { return {}; }

template <class Field>
Decoded<> decodeContents(const JsonObject& node, Field& field) {
  // A single field is the value of "contents" itself, not an array of one. A subtree is decoded
  // without decodeMember, which keeps "contents" out of the path of its errors.
  return kIsSubtree<Field> ? decode(TRY(expectMember(node, "contents")), field) : decodeMember(node, "contents", field);
}

template <class... Fields>
Decoded<> decodeContents(const JsonObject& node, Fields&... fields) {
  // Two or more fields are an array of exactly that many items.
  Decoded<List<Json>> items = expectTuple(sizeof...(Fields), TRY(expectMember(node, "contents")));
  if (!items) return under("contents", tl::unexpected(items.error()));
  auto decodeLeaf = [&]<class Field>(size_t i, Field& field) {
    return kIsSubtree<Field> ? Decoded<>() : under(i, decode((*items)[i], field));
  };
  auto decodeSubtree = [&]<class Field>(size_t i, Field& field) {
    return kIsSubtree<Field> ? decode((*items)[i], field) : Decoded<>();
  };
  // Two passes over the same items: leaves first, with "contents" and the index in the path of an
  // error, then subtrees with neither. For a ForAll of four items, 0 and 3 are read before 1 and
  // 2, so a bad scope is reported ahead of a bad body.
  TRY(under("contents", decodeEach(decodeLeaf, fields...)));
  return decodeEach(decodeSubtree, fields...);
}

template <class Alt>
Decoded<> decodeNode(const JsonObject& node, Alt& result) {
  // The annotation is the first field of an alternative and is passed over here, because
  // decodeTree has set it already.
  return withFields(result, [&](SourceAnn&, auto&... fields) { return decodeContents(node, fields...); });
}

Decoded<> decodeNode(const JsonObject& node, TypeWildcard& result) {
  // The name is optional, so a failed read means a wildcard without a name, not an error. The
  // reset drops whatever the attempt left behind.
  if (!decodeContents(node, result.name)) result.name.reset();
  return {};
}

// An absent kind is left out. Whatever is wrong with four items is reported as their number.
Decoded<> decodeNode(const JsonObject& node, ForAll& result) {
  // The kind must exist before it can be read into, hence emplace. What a failed attempt has
  // already written to the other fields is overwritten by the second reading.
  if (decodeContents(node, result.name, result.kind.emplace(), result.body, result.scope)) return {};
  // Without the reset, the kind made for the first attempt would stay, and a ForAll of three items
  // would seem to have one.
  result.kind.reset();
  return decodeContents(node, result.name, result.body, result.scope);
}

// Shared by Kind and Type. The tag picks the alternative, the annotation is stored, and decodeNode
// reads the rest, coming back here through decode for nested trees.
template <class Tree>
Decoded<> decodeTree(Json json, Tree& result) {
  JsonObject node = TRY(expectObject(structName<Tree>(), json));
  Symbol tag = TRY(expectStringMember(node, "tag"));
  std::optional<size_t> index = alternativeNamed<Tree>(tag.view());
  if (!index) return decodingFailure("Unrecognised tag: " + tag.str());
  return decodeAlternative(*index, result, [&](auto& alternative) {
    alternative.ann = annotationOf(node, "annotation");
    return decodeNode(node, alternative);
  });
}

// Expects {"DataType": {"args": ..., "ctors": ...}}; arguments are read before constructors, which
// decides the error that is seen when both are bad.
Decoded<DataType> decodeDataType(const JsonObject& object) {
  JsonObject fields = TRY(expectObject("args", TRY(expectMember(object, "DataType"))));
  DataType dataType;
  TRY(decodeMember(fields, "args", dataType.arguments));
  TRY(decodeMember(fields, "ctors", dataType.constructors));
  return dataType;
}

}  // namespace

Decoded<> decode(Json json, Kind& result) { return decodeTree(json, result); }
Decoded<> decode(Json json, Type& result) { return decodeTree(json, result); }
Decoded<> decode(Json json, SkolemScope& result) { return decode(json, result.runSkolemScope); }

Decoded<> decode(Json json, Constraint& result) {
  JsonObject object = TRY(expectObject("Constraint", json));
  result.constraintAnn = annotationOf(object, "constraintAnn");
  TRY(decodeMember(object, "constraintClass", result.constraintClass));

  Decoded<List<Json>> items = expectArray(TRY(expectMember(object, "constraintArgs")));
  // Only the failure to be an array is placed under "constraintArgs". An error within an argument
  // gets neither the member nor the index, as with the subtrees of a node.
  if (!items) return under("constraintArgs", tl::unexpected(items.error()));
  std::vector<Type> arguments;
  for (Json item : *items) TRY(decode(item, arguments.emplace_back()));
  result.constraintArgs = arguments;

  // The member is fetched and decoded in two steps, so an error inside it does not carry
  // "constraintData" in its path.
  return decode(TRY(expectMember(object, "constraintData")), result.constraintData);
}

Decoded<> decode(Json json, PartialConstraintData& result) {
  // The pair sits in an object with the one member "contents", the shape that
  // toJSON(PartialConstraintData) writes.
  Json contents = TRY(expectMember(TRY(expectObject("PartialConstraintData", json)), "contents"));
  return under("contents", decodePair(contents, result.missingCases, result.complete));
}

Decoded<> decode(Json json, FunctionalDependency& result) {
  JsonObject object = TRY(expectObject("FunctionalDependency", json));
  TRY(decodeMember(object, "determiners", result.fdDeterminers));
  return decodeMember(object, "determined", result.fdDetermined);
}

Decoded<> decode(Json json, TypeKind& result) {
  // An object can only be a DataType, the alternative that has fields to read; the others are
  // written as a bare string with their name.
  if (const auto* object = json.as<JsonObject>()) {
    result = TRY(decodeDataType(*object));
    return {};
  }
  if (!json.is<JsonString>()) return decodingFailure("Invalid TypeKind");
  std::optional<size_t> index = alternativeNamed<TypeKind>(json.get<JsonString>().text.view());
  // The string "DataType" names a real alternative but brings no arguments or constructors, so it
  // is refused like an unknown name.
  if (!index || index == TypeKind::kIndexOf<DataType>) return decodingFailure("Unknown TypeKind");
  return decodeAlternative(*index, result, [](const auto&) { return Decoded<>(); });
}

Decoded<> decode(Json json, DataDeclType& result) {
  std::string_view word = TRY(expectString("DataDeclType", json)).view();
  if (word != "data" && word != "newtype") return decodingFailure(fmt::format("invalid type: '{}'", word));
  result = word == "data" ? DataDeclType::Data : DataDeclType::Newtype;
  return {};
}

}  // namespace orvanta
