/*
 * Writes the documentation as JSON, mostly by walking the field descriptions of the structs, so
 * that a field added to a description appears in the output under its own name.
 */
#include "Language/Orvanta/Docs/Json.h"

namespace orvanta::docs {
namespace {

template <Described T>
Json objectOfFields(const T& value, std::vector<JsonMember> members = {}) {
  // Fields are added after the members passed in, which is how `declType` comes first in an
  // alternative's object.
  forEachField<T>([&](auto field) { members.emplace_back(Symbol(field.name), toJSON(value.*field.pointer)); });
  return JsonObject{members};
}

template <IsSum Info>
Json objectOfAlternative(const Info& info) {
  return info.match([]<class Alt>(const Alt& alternative) {
    return objectOfFields(alternative, {{"declType"_sym, toJSON(Alt::kDeclType)}});
  });
}

}  // namespace

Json toJSON(const DeclarationInfo& info) { return objectOfAlternative(info); }
Json toJSON(const ChildDeclarationInfo& info) { return objectOfAlternative(info); }

Json toJSON(const ChildDeclaration& child) { return objectOfFields(child); }
Json toJSON(const Declaration& declaration) { return objectOfFields(declaration); }
Json toJSON(const InPackage<ModuleName>& name) { return objectOfFields(name); }
Json toJSON(const ReExport& reExport) { return objectOfFields(reExport); }

// Spelled out by hand because the general way would write the module's own name as an array of
// segments. A new field of `Module` must therefore be added here too.
Json toJSON(const Module& module) {
  return jsonObject({{"name", toJSON(module.name.dotted())},
                     {"comments", toJSON(module.comments)},
                     {"declarations", toJSON(module.declarations)},
                     {"reExports", toJSON(module.reExports)}});
}

}  // namespace orvanta::docs
