/*
 * Types a `case` expression by inferring its scrutinees first and then holding every alternative
 * to their types and to one shared result type. Each alternative binds its patterns in a scope of
 * its own, and each guarded result opens another inside it. So a name bound by a guard reaches the
 * later guards and the result beside it, but not the next result. The first failure ends the whole
 * check.
 */
#include "Language/Orvanta/TypeChecker/Cases.h"

#include <algorithm>

#include "Language/Orvanta/Prim.h"
#include "Language/Orvanta/TypeChecker/Check.h"
#include "Language/Orvanta/TypeChecker/Infer.h"
#include "Language/Orvanta/TypeChecker/Patterns.h"
#include "Language/Orvanta/TypeChecker/Subsumption.h"

namespace orvanta {
namespace {

// A scrutinee that is only named keeps its polymorphic type.
Result<List<TypedValue>> inferScrutinees(CheckState& state, const Case& match) {
  size_t next = 0;
  return traverse(match.scrutinees, [&](Expr scrutinee) -> Result<TypedValue> {
    // The capture is evaluated once for each scrutinee, so the second gets column 1 and is
    // compared with the second binder of every alternative. This relies on `traverse` going from
    // left to right.
    auto looksInside = [column = next++](const CaseAlternative& alternative) {
      List<Binder> binders = alternative.caseAlternativeBinders;
      return column < binders.size() && binderNeedsInstantiation(binders[column]);
    };
    TypedValue value = TRY(infer(state, scrutinee));
    // One alternative that looks inside is enough to instantiate the scrutinee for all of them,
    // since they share its type.
    return std::ranges::any_of(match.alternatives, looksInside) ? instantiate(state, value) : value;
  });
}

// The names of a pattern guard are left in scope.
Result<Guard> checkGuard(CheckState& state, const Guard& guard) {
  return guard.match(
      [&](const ConditionGuard& test) -> Result<Guard> {
        auto checkCondition = [&] { return check(state, test.condition, tyBoolean); };
        return ConditionGuard{TRY(state.hints.with(ErrorCheckingGuard{}, checkCondition))};
      },
      [&](const PatternGuard& pattern) -> Result<Guard> {
        // Inferred before the pattern is bound, so the expression cannot use the names that its
        // own pattern introduces.
        TypedValue value = TRY(infer(state, pattern.expr));
        TRY(checkNamesAreDistinct({pattern.binder}));
        TRY(bindPatterns(state, {pattern.binder}, {value.type}));
        return PatternGuard{pattern.binder, value};
      });
}

Result<GuardedExpr> checkGuardedExpr(CheckState& state, const GuardedExpr& guarded, Type expected) {
  LocalNames::Scope scope(state.names);
  List<Guard> guards = TRY(traverse(guarded.guards, [&](const Guard& guard) { return checkGuard(state, guard); }));
  return GuardedExpr{guards, TypedValue{true, TRY(check(state, guarded.expr, expected)), expected}};
}

Result<CaseAlternative> checkAlternative(CheckState& state, const CaseAlternative& alternative, List<Type> scrutinees,
                                         Type expected) {
  const auto& [binders, results] = alternative;
  TRY(checkNamesAreDistinct(binders));
  LocalNames::Scope scope(state.names);
  TRY(bindPatterns(state, binders, scrutinees));
  auto checkResult = [&](const GuardedExpr& guarded) { return checkGuardedExpr(state, guarded, expected); };
  return CaseAlternative{binders, TRY(traverse(results, checkResult))};
}

}  // namespace

Result<TypedValue> typeCase(CheckState& state, const Case& match, std::optional<Type> expected) {
  List<TypedValue> scrutinees = TRY(inferScrutinees(state, match));
  List<Type> types = scrutinees.map(&TypedValue::type);
  // Without an expected type all alternatives share this one unknown, so what the first result
  // teaches about it constrains the later ones.
  Type result = expected ? *expected : state.substitution.fresh();
  List<CaseAlternative> alternatives = TRY(traverse(match.alternatives, [&](const CaseAlternative& alternative) {
    return checkAlternative(state, alternative, types, result);
  }));
  return TypedValue{true, Case{scrutinees.map(&TypedValue::expr), alternatives}, result};
}

}  // namespace orvanta
