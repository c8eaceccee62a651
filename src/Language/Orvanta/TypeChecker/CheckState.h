#pragma once

#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Supply.h"
#include "Language/Orvanta/TypeChecker/HintStack.h"
#include "Language/Orvanta/TypeChecker/LocalNames.h"
#include "Language/Orvanta/TypeChecker/Substitution.h"

namespace orvanta {

/// What the type checker knows while it checks one module. Whatever is in scope for a while is set by a guard.
struct CheckState {
  struct Counters {
    int64_t nextKind = 0;
    int64_t nextSkolem = 0;
    int64_t nextSkolemScope = 0;
  };

  /// All that a failed step can leave behind, but for its warnings, which stay.
  struct Checkpoint {
    Supply supply;
    Counters counters;
    Substitution::Mark substitution;
  };

  using TypeVariables = ScopedMap<Symbol, Kind>;

  CheckState(Supply& moduleSupply, Warnings& moduleWarnings, Environment& moduleEnvironment)
      : supply(moduleSupply), warnings(moduleWarnings), environment(moduleEnvironment) {}

  Checkpoint checkpoint() const { return {supply, counters, substitution.mark()}; }
  void rollBackTo(const Checkpoint& checkpoint) {
    supply = checkpoint.supply;
    counters = checkpoint.counters;
    substitution.undoTo(checkpoint.substitution);
  }

  Supply& supply;
  Warnings& warnings;
  Environment& environment;

  Counters counters;
  Substitution substitution;

  LocalNames names;
  TypeVariables typeVariables;
  /// The dictionaries of the enclosing constraints. Instances are in the environment.
  Chain<NamedDictionaryInScope> givens;
  HintStack hints;
};

/// Runs `action` with `span` as the position of its errors and its warnings, also of those that it emits before it
/// fails.
template <class Action>
auto atPosition(CheckState& state, const SourceSpan& span, Action&& action) {
  return state.hints.with(span, [&] {
    return amendAllWarnings(state.warnings, action,
                            [&](const ErrorMessage& warning) { return withPosition(span, warning); });
  });
}

/// Types the expression inside a position with `rule`, and puts the position back around the result.
template <class Rule>
Result<TypedValue> belowPosition(CheckState& state, const PositionedValue& positioned, Rule&& rule) {
  Result<TypedValue> value = atPosition(state, positioned.span, [&] { return rule(positioned.expr); });
  if (value) value->expr = PositionedValue{positioned.span, positioned.comments, value->expr};
  return value;
}

/// Asks the solver for the dictionary of a constraint that arises here.
inline Expr dictionaryPlaceholder(CheckState& state, const Constraint& constraint) {
  return TypeClassDictionary{constraint, state.givens, state.hints.snapshot()};
}

}  // namespace orvanta
