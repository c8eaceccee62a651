#pragma once

// Kind inference. What nothing constrains has the kind `Type`, so no result contains an unknown.

#include <utility>

#include "Language/Orvanta/TypeChecker/CheckState.h"

namespace orvanta {

Result<Kind> kindOf(CheckState& state, Type type);

/// The variables of a type's leading quantifiers, the outermost first.
using ScopedVars = List<std::pair<Symbol, Kind>>;

struct KindWithScopedVars {
  Kind kind;
  ScopedVars scopedVars;
};

Result<KindWithScopedVars> kindOfWithScopedVars(CheckState& state, Type type);

/// The kind of a `DataDeclaration` or a `TypeSynonymDeclaration` that is in no group.
Result<Kind> kindsOf(CheckState& state, Declaration declaration);

struct GroupKinds {
  List<Kind> synonyms;
  List<Kind> dataTypes;
};

/// The kinds of `TypeSynonymDeclaration`s and `DataDeclaration`s that refer to one another, in the order given.
Result<GroupKinds> kindsOfAll(CheckState& state, List<Declaration> synonyms, List<Declaration> dataTypes);

}  // namespace orvanta
