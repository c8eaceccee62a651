#pragma once

#include "Language/Orvanta/TypeChecker/CheckState.h"

namespace orvanta {

/// What must be done to a value before it can be used at a less general type.
struct Elaboration {
  List<Expr> dictionaries;

  Expr operator()(Expr value) const { return applyTo(value, dictionaries); }
};

/// Checks that a value of the offered type may be used where the required type is wanted.
Result<Elaboration> subsumes(CheckState& state, Type offered, Type required);

/// The quantifier's body with a new unknown for its variable.
inline Type replaceVarWithUnknown(CheckState& state, const ForAll& quantifier) {
  return replaceTypeVars(quantifier.name, state.substitution.fresh(), quantifier.body);
}

/// Takes the leading quantifiers and constraints off a value's type, for unknowns and dictionary placeholders.
TypedValue instantiate(CheckState& state, TypedValue value);

/// The same, with the general type left on the value as an annotation.
inline TypedValue instantiateAnnotated(CheckState& state, const TypedValue& value) {
  return instantiate(state, {true, value, value.type});
}

}  // namespace orvanta
