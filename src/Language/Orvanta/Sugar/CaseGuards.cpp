#include "Language/Orvanta/Sugar/CaseGuards.h"

#include <ranges>

#include "Language/Orvanta/AST/Traversals.h"

namespace orvanta {
namespace {

// Whether the expression may be written out again for each fall-through.
bool isTrivialScrutinee(Expr expr) {
  return stripAnnotations(expr).match(
      [](const Literal& literal) {
        bool trivial = true;
        forEachElement(literal.literal, [&](Expr element) { trivial = trivial && isTrivialScrutinee(element); });
        return trivial;
      },
      [](const Var&) { return true; }, [](const Accessor& accessor) { return isTrivialScrutinee(accessor.record); },
      [](const auto&) { return false; });
}

bool isNullPattern(Binder binder) { return stripAnnotations(binder).is<NullBinder>(); }

bool isSingleConditionGuard(const GuardedExpr& result) {
  return result.guards.size() == 1 && result.guards.front().is<ConditionGuard>();
}

// How many right-hand sides, from the first on, the code generator can take as they are.
size_t countSimple(List<GuardedExpr> results) {
  if (asUnguarded(results)) return 1;
  return static_cast<size_t>(std::ranges::find_if_not(results, isSingleConditionGuard) - results.begin());
}

bool isSimple(const CaseAlternative& alternative) {
  return countSimple(alternative.caseAlternativeResult) == alternative.caseAlternativeResult.size();
}

// The result of a case that examines nothing.
std::optional<Expr> onlyResult(List<CaseAlternative> alternatives) {
  if (alternatives.size() != 1 || !std::ranges::all_of(alternatives.front().caseAlternativeBinders, isNullPattern))
    return std::nullopt;
  return asUnguarded(alternatives.front().caseAlternativeResult);
}

CaseAlternative catchAll(List<Expr> scrutinees, Expr result) {
  return {scrutinees.map([](Expr) -> Binder { return NullBinder{}; }), unguarded(result)};
}

// `case scrutinees of binders -> success; _ -> failure`, with the second alternative only if it can be reached.
Expr attempt(List<Expr> scrutinees, List<Binder> binders, Expr success, std::optional<Expr> failure) {
  CaseAlternative match{binders, unguarded(success)};
  if (!failure || std::ranges::all_of(binders, isIrrefutable)) return Case{scrutinees, {match}};
  return Case{scrutinees, {match, catchAll(scrutinees, *failure)}};
}

// Rewrites the alternatives of one case, whose scrutinees are trivial.
class Expansion {
 public:
  Expansion(Supply& supply, SourceSpan span, List<Expr> scrutinees)
      : supply_(supply), span_(span), scrutinees_(scrutinees) {}

  Expr rewrite(CaseAlternative next, List<CaseAlternative> later) {
    checkStack();
    std::vector<CaseAlternative> kept;
    for (;; next = later.front(), later = later.drop(1)) {
      auto [binders, results] = next;
      size_t simple = countSimple(results);
      if (simple > 0) kept.push_back({binders, results.take(simple)});
      if (simple < results.size()) kept.push_back(catchAll(scrutinees_, expand(binders, results.drop(simple), later)));
      if (simple < results.size() || later.empty()) break;
    }
    List<CaseAlternative> alternatives = kept;
    return onlyResult(alternatives).value_or(Case{scrutinees_, alternatives});
  }

 private:
  // Tries the first right-hand side. All that comes after it becomes one local function, which each failure calls.
  Expr expand(List<Binder> binders, List<GuardedExpr> results, List<CaseAlternative> later) {
    auto tryFirst = [&](std::optional<Expr> failure) {
      return attempt(scrutinees_, binders, expandGuards(results.front(), failure), failure);
    };
    if (results.size() == 1 && later.empty()) return tryFirst(std::nullopt);

    Expr remainder = rewrite({binders, results.drop(1)}, later);
    Ident function = supply_.freshIdent();
    Ident unused = supply_.freshIdent();
    return Let{WhereProvenance::FromLet,
               {valueDeclaration({span_}, function, NameKind::Private, lambda(span_, unused, remainder))},
               tryFirst(App{localVar(span_, function), Literal{span_, BooleanLiteral{true}}})};
  }

  Expr expandGuards(const GuardedExpr& result, std::optional<Expr> failure) const {
    Expr success = result.expr;
    for (const Guard& guard : std::views::reverse(result.guards)) {
      success = guard.match(
          [&](const ConditionGuard& test) {
            if (isTrueExpr(test.condition)) return success;
            return attempt({test.condition}, {LiteralBinder{span_, BooleanLiteral{true}}}, success, failure);
          },
          [&](const PatternGuard& test) { return attempt({test.expr}, {test.binder}, success, failure); });
    }
    return success;
  }

  Supply& supply_;
  SourceSpan span_;
  List<Expr> scrutinees_;
};

// The expansion examines the scrutinees once more for each fall-through, so those that are not trivial get a name. Like
// any `let`, that is computed at each use; but the elements of a literal, as in `case (f x, g y) of`, are computed
// once.
Expr expandCase(Supply& supply, SourceSpan span, const Case& match) {
  std::vector<Declaration> shared;
  std::vector<Expr> literals;
  std::vector<Binder> literalNames;
  List<Expr> scrutinees = match.scrutinees.map([&](Expr scrutinee) {
    if (isTrivialScrutinee(scrutinee)) return scrutinee;
    Ident name = supply.freshIdent();
    if (stripAnnotations(scrutinee).is<Literal>()) {
      literals.push_back(scrutinee);
      literalNames.push_back(VarBinder{span, name});
    } else {
      shared.push_back(valueDeclaration({span}, name, NameKind::Private, scrutinee));
    }
    return localVar(span, name);
  });

  Expr expanded = Expansion(supply, span, scrutinees).rewrite({}, match.alternatives);
  if (!literals.empty()) expanded = attempt(literals, literalNames, expanded, std::nullopt);
  return shared.empty() ? expanded : Let{WhereProvenance::FromLet, shared, expanded};
}

}  // namespace

List<Declaration> desugarCaseGuards(Supply& supply, List<Declaration> declarations) {
  return declarations.map([&](Declaration declaration) {
    SourceSpan span = declSourceSpan(declaration);
    auto rewriteCase = [&](Expr expr) {
      const auto* match = expr.as<Case>();
      if (match == nullptr) return expr;
      if (!std::ranges::all_of(match->alternatives, isSimple)) return expandCase(supply, span, *match);
      return onlyResult(match->alternatives).value_or(expr);
    };
    return everywhereOnValues(declaration, {.expr = rewriteCase, .only = Trait::Pattern});
  });
}

}  // namespace orvanta
