// Case expressions. A guard may call any function, so it cannot be a guard of Core Erlang: it is tested in the body of
// its clause, and the alternatives after it wait in a fun.

#include "Language/Zemtal/CodeGen/Generator.h"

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

Expr mayGoUnused(Expr value);

List<Expr> mayGoUnused(List<Expr> values) {
  return values.map([](Expr value) { return mayGoUnused(value); });
}

Lam mayGoUnused(const Lam& function) { return {function.parameters, mayGoUnused(function.body)}; }

List<FunDef> mayGoUnused(List<FunDef> definitions) {
  return definitions.map([](const FunDef& definition) {
    const auto* function = definition.function.node.as<Lam>();
    if (function == nullptr) return definition;
    return FunDef{definition.name, {mayGoUnused(*function), definition.function.annotations}};
  });
}

Expr asTheCompilersOwn(Expr node) { return Ann<Expr>{node, List<Const>{atom("compiler_generated"_sym)}}; }

// A clause may bind a scrutinee to a variable that nothing reads. `erlc` then warns, without a position, of what it
// drops: a map that was built, a field that was read, and after inlining a local function, anything in it. A pure
// program may well compute what it does not need, so each call and each term built in a scrutinee is marked as the
// compiler's own, which keeps `erlc` quiet about it. What is marked already, such as the scrutinee of a `case` inside,
// is left as it is.
Expr mayGoUnused(Expr value) {
  return value.match<Expr>(
      [](const ModCall& call) {
        return asTheCompilersOwn(ModCall{call.module, call.function, mayGoUnused(call.arguments)});
      },
      [](const Tuple& tuple) { return asTheCompilersOwn(Tuple{mayGoUnused(tuple.elements)}); },
      [](const EList& list) {
        std::optional<Expr> tail = list.tail ? std::optional(mayGoUnused(*list.tail)) : std::nullopt;
        return asTheCompilersOwn(EList{mayGoUnused(list.elements), tail});
      },
      [](const EMap& map) {
        return asTheCompilersOwn(EMap{map.entries.map(
            [](const std::pair<Expr, Expr>& entry) { return std::pair(entry.first, mayGoUnused(entry.second)); })});
      },
      [](const Lam& function) { return asTheCompilersOwn(mayGoUnused(function)); },
      [](const App& call) { return Expr(App{mayGoUnused(call.function), mayGoUnused(call.arguments)}); },
      [](const Let& let) { return Expr(Let{let.variables, mayGoUnused(let.value), mayGoUnused(let.body)}); },
      [](const LetRec& let) { return Expr(LetRec{mayGoUnused(let.definitions), mayGoUnused(let.body)}); },
      [](const Case& match) {
        return Expr(Case{match.scrutinee, match.alternatives.map([](const Ann<Alt>& clause) {
                           const Alt& alt = clause.node;
                           return Ann<Alt>{{alt.patterns, alt.guard, mayGoUnused(alt.body)}, clause.annotations};
                         })});
      },
      [](const Exprs& values) { return Expr(Exprs{mayGoUnused(values.elements)}); },
      [&](const auto&) { return value; });
}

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
  return rest ? Let{{*rest}, Lam{{}, altsToErl(scrutinees, alternatives.drop(count))}, match} : match;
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
