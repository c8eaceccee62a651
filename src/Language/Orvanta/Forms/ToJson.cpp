/*
 * Writes names, positions, types and what belongs to them as JSON. Kinds and types share one walk,
 * treeToJSON, which returns through kindToJSON, typeToJSON and constraintToJSON for nested trees,
 * so the caller's annotation writer is used at every depth. The plain toJSON overloads for trees
 * run the same walk with noAnnotation.
 */
#include "Language/Orvanta/Forms/ToJson.h"

#include "Language/Orvanta/Forms/IdentForm.h"

namespace orvanta {
namespace {

template <class Tree>
Json treeToJSON(AnnotationWriter writeAnnotation, Tree tree) {
  return tree.match([&]<class Alt>(const Alt& node) {
    std::vector<Json> fields;
    // Fields are collected in the order of the parts. The annotation is skipped because it has a
    // member of its own. The trees need their own cases: through the generic leaf they would reach
    // plain toJSON and lose the annotation writer.
    visitParts(node, Overloaded{[](const SourceAnn&) {},
                                [&](Type type) { fields.push_back(typeToJSON(writeAnnotation, type)); },
                                [&](Kind kind) { fields.push_back(kindToJSON(writeAnnotation, kind)); },
                                [&](const std::optional<Kind>& kind) {
                                  // An absent kind leaves no gap or null, so a ForAll has three
                                  // items or four; its decodeNode tries both lengths.
                                  if (kind) fields.push_back(kindToJSON(writeAnnotation, *kind));
                                },
                                [&](const Constraint& constraint) {
                                  fields.push_back(constraintToJSON(writeAnnotation, constraint));
                                },
                                [&](const auto& leaf) { fields.push_back(toJSON(leaf)); }});
    std::vector<JsonMember> members = {{"tag"_sym, toJSON(structName<Alt>())},
                                       {"annotation"_sym, writeAnnotation(node.ann)}};
    // A node without fields has no "contents" member at all.
    if (!fields.empty()) members.emplace_back("contents"_sym, jsonPayload(fields));
    return Json(JsonObject{members});
  });
}

// Written in place of an annotation; annotationOf reads whatever it cannot decode as
// NullSourceAnn.
Json noAnnotation(const SourceAnn&) { return JsonArray{}; }

}  // namespace

// Written as an array of segments, not as dotted text, which is what decode(ModuleName) joins
// again.
Json toJSON(ModuleName name) { return toJSON(List<ProperName>(name.segments())); }

Json toJSON(Ident ident) {
  // The packed ident is unpacked so that the JSON names its alternative: an object with one
  // member, whose key is the alternative and whose value is its fields.
  return forms::unpack(ident).match([]<class Alt>(const Alt& form) {
    std::vector<Json> fields;
    visitParts(form, [&](const auto& field) { fields.push_back(toJSON(field)); });
    return jsonObject({{structName<Alt>(), jsonPayload(fields)}});
  });
}

Json toJSON(OVString string) {
  std::optional<std::string> text = string.decodeString();
  // Units that do not decode to text are written as an array of numbers, so nothing is lost;
  // decode(OVString) accepts both forms.
  return text ? toJSON(*text) : toJSON(List<char16_t>::copyOf(string.units()));
}

// The order is line, then column, and decode(SourcePos) relies on it.
Json toJSON(SourcePos position) { return jsonArray(position.sourcePosLine, position.sourcePosColumn); }

Json toJSON(const SourceSpan& span) {
  return jsonObject(
      {{"start", toJSON(span.spanStart)}, {"name", toJSON(span.spanName)}, {"end", toJSON(span.spanEnd)}});
}

Json toJSON(DataDeclType declType) { return toJSON(declType == DataDeclType::Data ? "data" : "newtype"); }

Json toJSON(Associativity associativity) { return toJSON(showAssoc(associativity)); }

Json toJSON(const Fixity& fixity) {
  return jsonObject({{"associativity", toJSON(fixity.associativity)}, {"precedence", toJSON(fixity.precedence)}});
}

Json toJSON(const PartialConstraintData& data) {
  return jsonObject({{"contents", jsonArray(data.missingCases, data.complete)}});
}

Json kindToJSON(AnnotationWriter writeAnnotation, Kind kind) { return treeToJSON(writeAnnotation, kind); }
Json typeToJSON(AnnotationWriter writeAnnotation, Type type) { return treeToJSON(writeAnnotation, type); }

Json constraintToJSON(AnnotationWriter writeAnnotation, const Constraint& constraint) {
  // Arguments go through typeToJSON with the given writer, so their annotations are written the
  // same way as the constraint's own.
  List<Json> arguments = constraint.constraintArgs.map([&](Type type) { return typeToJSON(writeAnnotation, type); });
  return jsonObject({{"constraintAnn", writeAnnotation(constraint.constraintAnn)},
                     {"constraintClass", toJSON(constraint.constraintClass)},
                     {"constraintArgs", JsonArray{arguments}},
                     {"constraintData", toJSON(constraint.constraintData)}});
}

Json toJSON(Kind kind) { return kindToJSON(noAnnotation, kind); }
Json toJSON(Type type) { return typeToJSON(noAnnotation, type); }
Json toJSON(const Constraint& constraint) { return constraintToJSON(noAnnotation, constraint); }

}  // namespace orvanta
