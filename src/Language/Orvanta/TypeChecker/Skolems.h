#pragma once

// While a value is checked against a quantified type, the variable is a skolem: a rigid type that may not leave the
// scope of its quantifier.

#include "Language/Orvanta/TypeChecker/CheckState.h"

namespace orvanta {

inline SkolemScope newSkolemScope(CheckState& state) { return {state.counters.nextSkolemScope++}; }
inline int64_t newSkolemConstant(CheckState& state) { return state.counters.nextSkolem++; }

/// Gives a scope to each quantifier that has none.
Type introduceSkolemScope(CheckState& state, Type type);

/// The quantifier's body with a skolem for its variable. A quantifier without a scope gets a new one.
Type skolemize(CheckState& state, const ForAll& quantifier, const SourceAnn& ann, int64_t number);

/// Puts the `Skolem` in the place of its variable in the value's annotations, except below one that binds it anew.
Expr skolemizeTypesInValue(Type skolem, Expr value);

/// A wildcard of a signature is solved while the signature's variables stand as skolems, so its solution may name
/// them. Gives the type with the variables back in their places, for the skolems that checking against the leading
/// quantifiers made; `checked` is the value that the check gave.
Type unskolemizeSignature(Type type, const TypedValue& checked);

/// Fails for the first skolem that an annotation of the checked value mentions outside its scope.
Result<> skolemEscapeCheck(const TypedValue& value);

}  // namespace orvanta
