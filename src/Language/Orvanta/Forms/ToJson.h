#pragma once

// The JSON forms that are written. A namespace that adds overloads of `toJSON` says `using orvanta::toJSON`.

#include "Language/Orvanta/Entries.h"
#include "Language/Orvanta/Fixity.h"
#include "Support/Json.h"

namespace orvanta {

using support::toJSON;

inline Json toJSON(ProperName name) { return toJSON(name.runProperName); }
inline Json toJSON(OpName name) { return toJSON(name.runOpName); }
/// The array of its segments.
Json toJSON(ModuleName name);
Json toJSON(Ident ident);

template <class T>
Json toJSON(const Qualified<T>& name) {
  return jsonArray(name.module, name.name);
}

/// A string, or the array of its code units if there is a lone surrogate among them.
Json toJSON(OVString string);
inline Json toJSON(Label label) { return toJSON(label.runLabel); }

Json toJSON(SourcePos position);
Json toJSON(const SourceSpan& span);

Json toJSON(DataDeclType declType);
Json toJSON(Associativity associativity);
Json toJSON(const Fixity& fixity);

inline Json toJSON(SkolemScope scope) { return toJSON(scope.runSkolemScope); }
Json toJSON(const PartialConstraintData& data);

using AnnotationWriter = FunctionRef<Json(const SourceAnn&)>;

/// An object for each node, with its `tag`, its `annotation` and, as `contents`, the rest of its fields.
Json kindToJSON(AnnotationWriter writeAnnotation, Kind kind);
Json typeToJSON(AnnotationWriter writeAnnotation, Type type);
Json constraintToJSON(AnnotationWriter writeAnnotation, const Constraint& constraint);

/// The same with `[]` for every annotation.
Json toJSON(Kind kind);
Json toJSON(Type type);
Json toJSON(const Constraint& constraint);

}  // namespace orvanta
