#pragma once

// The debug text of the surface tree and of hints, for `show`.

#include "Language/Orvanta/Errors/Hints.h"
#include "Language/Orvanta/Forms/Text/Types.h"

namespace orvanta {

BOOST_DESCRIBE_ENUM(WhereProvenance, FromWhere, FromLet)

template <AnyOf<DataConstructorDeclaration, ExportSource, CaseAlternative> T>
TextForm textForm(const T& record) {
  return recordForm(record);
}

// The generic form, made in one place for all who show a tree.
TextForm textForm(Binder binder);
TextForm textForm(Expr expr);
TextForm textForm(Declaration declaration);
TextForm textForm(ErrorMessageHint hint);

TextForm textForm(const PathTree& updates);
/// Its dictionaries are shown as maps: by module, then by class, then by name.
TextForm textForm(const TypeClassDictionary& placeholder);
TextForm textForm(const TypeDeclaration& signature);
TextForm textForm(const ValueDeclaration& value);
TextForm textForm(const Binding& binding);

/// A node whose one field is a list that is never empty.
template <AnyOf<DataBindingGroupDeclaration, BindingGroupDeclaration, ErrorInBindingGroup, PositionedError> T>
TextForm textForm(const T& group) {
  const auto& [members] = group;
  return positionalForm(structName<T>(), {nonEmptyForm(members)});
}

}  // namespace orvanta
