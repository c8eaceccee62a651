// Case expressions. A guard may call any function, so it cannot be a guard of Core Erlang: it is tested in the body of
// its clause, and the alternatives after it wait in a fun.

#include "Language/Zemtal/CodeGen/Generator.h"
#include "Language/Zemtal/CodeGen/Unused.h"

namespace zemtal::codegen {
namespace {

bool isTrue(corefn::Expr guard) {
  const auto* literal = guard.as<corefn::Literal>();
  const auto* truth = literal != nullptr ? literal->literal.as<orvanta::BooleanLiteral>() : nullptr;
  return truth != nullptr && truth->value;
}

bool canFallThrough(const corefn::CaseAlternative& alternative) {
  const auto* guards = alternative.caseAlternativeResult.as<List<corefn::GuardedExpr>>();
  return guards != nullptr && std::ranges::none_of(*guards, isTrue, &corefn::GuardedExpr::guard);
}

// How many alternatives one `case` can take: those up to the first whose guards can all fail.
size_t countLeadingClauses(List<corefn::CaseAlternative> alternatives) {
  const auto* last = std::ranges::find_if(alternatives, canFallThrough);
  return std::min(static_cast<size_t>(last - alternatives.begin()) + 1, alternatives.size());
}

bool isIrrefutable(Pat pattern) {
  while (const auto* alias = pattern.as<PAlias>()) pattern = alias->pattern;
  return pattern.is<Var>();
}

bool matchesEverything(const Ann<Alt>& clause) {
  return std::ranges::all_of(clause.node.patterns.get<Pats>().elements, isIrrefutable);
}

// What the VM raises anyway when no clause matches. It is spelled out because `erlc` crashes on a `case` that it can
// see has no matching clause.
Expr matchFailure() { return remoteCall("erlang"_sym, "error"_sym, {atom("if_clause"_sym)}); }

}  // namespace

Expr Generator::caseToErl(const corefn::Case& match) {
  List<Expr> scrutinees = mayGoUnused(exprsToErl(match.scrutinees));
  if (countLeadingClauses(match.alternatives) == match.alternatives.size())
    return altsToErl(scrutinees, match.alternatives);
  List<Var> values = freshVariables(scrutinees.size());
  return Let{values, Exprs{scrutinees}, altsToErl(valuesOf(values), match.alternatives)};
}

Expr Generator::altsToErl(List<Expr> scrutinees, List<corefn::CaseAlternative> alternatives) {
  checkStack();
  size_t count = countLeadingClauses(alternatives);
  std::optional<Var> rest = count < alternatives.size() ? std::optional(freshVariable()) : std::nullopt;
  Expr noMatch = rest ? App{*rest, {}} : matchFailure();

  std::vector<Ann<Alt>> clauses;
  for (const corefn::CaseAlternative& alternative : alternatives.take(count))
    clauses.push_back(altToErl(alternative, noMatch));
  if (std::ranges::none_of(clauses, matchesEverything)) {
    Pats wildcards{scrutinees.map([&](Expr) { return Pat(freshVariable()); })};
    clauses.push_back(clause(wildcards, noMatch));
  }

  Expr match = Case{Exprs{scrutinees}, clauses};
  if (!rest) return match;
  // When `erlc` finds that no clause goes on to them, it drops the fun for the later alternatives.
  Expr later = asTheCompilersOwn(Lam{{}, altsToErl(scrutinees, alternatives.drop(count))});
  return Let{{*rest}, later, match};
}

Ann<Alt> Generator::altToErl(const corefn::CaseAlternative& alternative, Expr noMatch) {
  Locals::Scope scope(locals_);
  Pats patterns{bindersToErl(alternative.caseAlternativeBinders)};
  return clause(patterns, alternative.caseAlternativeResult.match(
                              [&](List<corefn::GuardedExpr> guards) { return guardsToErl(guards, noMatch); },
                              [&](corefn::Expr result) { return exprToErl(result); }));
}

Expr Generator::guardsToErl(List<corefn::GuardedExpr> guards, Expr noMatch) {
  if (guards.empty()) return noMatch;
  if (isTrue(guards.front().guard)) return exprToErl(guards.front().result);
  Expr condition = exprToErl(guards.front().guard);
  Expr result = exprToErl(guards.front().result);
  return ifThenElse(condition, result, guardsToErl(guards.drop(1), noMatch));
}

Pat Generator::binderToErl(corefn::Binder binder) {
  return binder.match<Pat>(
      [&](const corefn::NullBinder&) { return freshVariable(); },
      [&](const corefn::LiteralBinder& literal) { return literalToErl(literal.literal); },
      [&](const corefn::VarBinder& variable) { return bindVariable(variable.name); },
      [&](const corefn::ConstructorBinder& constructor) -> Pat {
        List<Pat> fields = bindersToErl(constructor.arguments);
        if (constructor.ann.is<corefn::IsNewtype>()) return fields.front();
        return PTuple{concat(List<Pat>{atom(constructor.name.name.runProperName)}, fields)};
      },
      [&](const corefn::NamedBinder& named) { return PAlias{bindVariable(named.name), binderToErl(named.binder)}; });
}

List<Pat> Generator::bindersToErl(List<corefn::Binder> binders) {
  return binders.map([&](corefn::Binder binder) { return binderToErl(binder); });
}

Pat Generator::literalToErl(orvanta::LiteralOf<corefn::Binder> literal) {
  return literal.match<Pat>(
      [&](const orvanta::ListLiteral<corefn::Binder>& list) { return PList{bindersToErl(list.elements)}; },
      [&](const orvanta::ObjectLiteral<corefn::Binder>& record) {
        return PMap{record.fields.map([&](const auto& field) {
          return std::pair<Key, Pat>(labelToErl(field.first), binderToErl(field.second));
        })};
      },
      [&](const orvanta::TupleLiteral<corefn::Binder>& pair) {
        return PTuple{{binderToErl(pair.first), binderToErl(pair.second)}};
      },
      [](const auto& constant) { return constantToErl(constant); });
}

}  // namespace zemtal::codegen
