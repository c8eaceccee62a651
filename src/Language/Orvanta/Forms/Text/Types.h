#pragma once

// The debug text of names, spans, kinds and types, for `show`: the records, and the wrappers that the trees flatten.

#include "Language/Orvanta/Entries.h"
#include "Language/Orvanta/Fixity.h"
#include "Language/Orvanta/TypeClasses.h"
#include "Support/TextForm.h"

namespace orvanta {

BOOST_DESCRIBE_ENUM(DataDeclType, Data, Newtype)
BOOST_DESCRIBE_ENUM(NameKind, Private, Public, External)
BOOST_DESCRIBE_ENUM(VisibilityState, Undefined, Defined)
BOOST_DESCRIBE_ENUM(Associativity, Infixl, Infixr, Infix)

template <AnyOf<ProperName, OpName, Label, SourcePos, SourceSpan, SkolemScope, Constraint, FunctionalDependency,
                NamedDictionaryInScope>
              T>
TextForm textForm(const T& record) {
  return recordForm(record);
}

TextForm textForm(ModuleName name);
TextForm textForm(Ident ident);
TextForm textForm(OVString string);
TextForm textForm(const SourceAnn& ann);
TextForm textForm(Kind kind);
TextForm textForm(Type type);

}  // namespace orvanta
