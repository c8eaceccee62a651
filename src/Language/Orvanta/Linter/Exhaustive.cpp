/*
 * Walks an expression from the inside out and, for a `case`, subtracts the alternatives one by one
 * from the rows of patterns that are still uncovered. `Coverage` holds those rows: an alternative
 * that overlaps none of them is redundant, and the rows left at the end are the missing cases.
 * `CoverageChecker` does the walk, keeps the span for the warnings and wraps a `case` with missing
 * rows so that it demands `Partial`. One `Patterns` table serves the whole walk.
 */
#include "Language/Orvanta/Linter/Exhaustive.h"

#include <algorithm>

#include <absl/container/flat_hash_set.h>

#include "Language/Orvanta/AST/Traversals.h"
#include "Language/Orvanta/Linter/Patterns.h"
#include "Language/Orvanta/Pretty/Binders.h"
#include "Language/Orvanta/Prim.h"

namespace orvanta {
namespace {

// Subtracting an alternative can split one row into several, so the rows could multiply with each
// alternative if there were no limit.
constexpr size_t kMostUncoveredRows = 10000;
constexpr size_t kMostRowsShown = 5;

// What the alternatives of one `case` have left uncovered so far.
class Coverage {
  using Overlap = Patterns::Overlap;

 public:
  // One row of wildcards stands for all values of the scrutinees.
  Coverage(Patterns& patterns, size_t scrutinees)
      : patterns_(patterns), uncovered_{Patterns::wildcardRow(scrutinees)} {}

  void add(const CaseAlternative& alternative) {
    PatternRow matched = patterns_.rowOf(alternative.caseAlternativeBinders);
    // The overlap has to be taken before `subtract` replaces the rows that it is measured against.
    // `rowsDropped_` changes last, so the test below sees only what earlier alternatives dropped.
    Overlap overlap = overlapWithUncovered(matched);
    // Once rows have been dropped, an alternative may be there for one of those.
    if (!rowsDropped_ && overlap == Overlap::None) redundant_ = redundant_.prepend(alternative.caseAlternativeBinders);
    // An alternative whose guards may all fail subtracts nothing, because a value that it matches
    // can still fall through to the next one.
    bool cut = guardsCover(alternative.caseAlternativeResult) && subtract(matched);
    // Of the steps that were cut or could not be judged, the last one decides the warning.
    if (cut || overlap == Overlap::Unknown) warnOfCut_ = cut;
    rowsDropped_ = rowsDropped_ || cut;
  }

  void warn(Warnings& warnings, SourceSpan span) const {
    if (!redundant_.empty()) {
      List<List<Binder>> rows = std::vector(redundant_.begin(), redundant_.end());
      // The flag tells whether the list is whole: of seven redundant alternatives, the last five
      // are shown and it is false.
      warnings.add(span, OverlappingPattern{rows.take(kMostRowsShown), rows.size() <= kMostRowsShown});
    }
    if (warnOfCut_) warnings.add(span, IncompleteExhaustivityCheck{});
  }

  std::optional<PartialConstraintData> missingCases() const {
    if (uncovered_.empty()) return std::nullopt;
    auto textOf = [](const Pattern* pattern) { return Symbol(prettyPrintBinderAtom(Patterns::toBinder(pattern))); };
    std::vector<List<Symbol>> shown;
    for (size_t i = 0; i < std::min(uncovered_.size(), kMostRowsShown); ++i)
      shown.push_back(List<const Pattern*>::copyOf(uncovered_[i]).map(textOf));
    // As in `warn`, the flag is false when rows were left out of `shown`.
    return PartialConstraintData{shown, shown.size() == uncovered_.size()};
  }

 private:
  // Open if the alternative's overlap with some row is, else some if it matches anything left.
  Overlap overlapWithUncovered(const PatternRow& matched) const {
    Overlap overlap = Overlap::None;
    for (const PatternRow& row : uncovered_) {
      Overlap rowOverlap = Patterns::overlapOf(row, matched);
      if (rowOverlap == Overlap::Unknown) return rowOverlap;
      if (rowOverlap == Overlap::Some) overlap = rowOverlap;
    }
    return overlap;
  }

  // Whether rows had to be dropped.
  bool subtract(const PatternRow& matched) {
    std::vector<PatternRow> left;
    absl::flat_hash_set<PatternRow> seen;
    seen.reserve(uncovered_.size());
    bool cut = false;
    for (const PatternRow& row : uncovered_) {
      patterns_.uncoveredRows(row, matched, [&](const PatternRow& missed) {
        // The same row can arrive more than once. What `(false, true)` leaves of `(true, false)`
        // is that row itself, visited once for each of the two columns.
        if (seen.insert(missed).second) left.push_back(missed);
      });
      // The size is tested only after a whole row, so `left` may pass the limit for a moment.
      // Stopping here also drops the rows not yet looked at.
      if (left.size() > kMostUncoveredRows) {
        left.resize(kMostUncoveredRows);
        cut = true;
        break;
      }
    }
    uncovered_ = std::move(left);
    return cut;
  }

  bool guardsCover(List<GuardedExpr> results) {
    // One result whose guards all pass is enough. An empty list of guards passes too, so an
    // alternative without guards covers what its binders match.
    return std::ranges::any_of(results, [&](const GuardedExpr& result) {
      return std::ranges::all_of(result.guards, [&](const Guard& guard) { return alwaysPasses(guard); });
    });
  }

  bool alwaysPasses(const Guard& guard) {
    if (const auto* test = guard.as<ConditionGuard>()) return isTrueExpr(test->condition);
    bool total = true;
    // A pattern guard passes for certain if its binder leaves nothing of a wildcard. A variable
    // does so, a number does not.
    patterns_.uncoveredRows(Patterns::wildcardRow(1), patterns_.rowOf({guard.get<PatternGuard>().binder}),
                            [&](const PatternRow&) { total = false; });
    return total;
  }

  Patterns& patterns_;
  std::vector<PatternRow> uncovered_;
  Chain<List<Binder>> redundant_;  // the last one first
  bool rowsDropped_ = false;
  bool warnOfCut_ = false;
};

// `let $__unused = (\v -> v) :: forall p. Partial => p -> p in $__unused expr`. The CoreFn optimiser takes the wrapper
// off again, and knows it by exactly this shape.
Expr wrapInPartial(Supply& supply, SourceSpan span, Expr expr, const PartialConstraintData& missing) {
  // The type variable and the parameter get fresh names from the supply, and the missing rows
  // travel in the data of the constraint.
  Symbol typeVariable('p' + std::to_string(supply.fresh()));
  Ident value(supply.freshName());
  Type function = functionType(srcTypeVar(typeVariable), srcTypeVar(typeVariable));
  Type constrained = ConstrainedType{NullSourceAnn, {NullSourceAnn, constants::Partial, {}, missing}, function};
  Type type = srcForAll(typeVariable, constrained);
  Expr identity = TypedValue{true, lambda(span, value, localVar(span, value)), type};
  return Let{WhereProvenance::FromLet,
             {valueDeclaration({span}, Ident::unused(), NameKind::Private, identity)},
             App{localVar(span, Ident::unused()), expr}};
}

// `span_` follows the walk, so that a warning or a wrapper gets the closest enclosing position
// known.
class CoverageChecker final : public Rewriter {
 public:
  CoverageChecker(Supply& supply, Warnings& warnings, const Environment& environment)
      : supply_(supply), warnings_(warnings), patterns_(environment) {}

  Expr check(SourceSpan span, Expr node) {
    ScopedValue position(span_, span);
    return *expr(node);
  }

  Result<Expr> expr(Expr node) override {
    // A node without this trait is returned as it is, and the walk does not go below it.
    if (!node.has(Trait::Pattern)) return node;
    auto childrenAt = [&](SourceSpan span) {
      ScopedValue position(span_, span);
      return children(node);
    };
    // The children of a `case` come first, so cases nested in it are already wrapped when it is
    // judged itself. The wrapper is made after that and is not walked again.
    return node.match<Result<Expr>>([&](const PositionedValue& positioned) { return childrenAt(positioned.span); },
                                    [&](const Literal& literal) { return childrenAt(literal.span); },
                                    [&](const Case&) { return checkCaseCoverage(*children(node)); },
                                    [&](const auto&) { return children(node); });
  }

  Result<Declaration> declaration(Declaration node) override {
    if (const auto* group = node.as<BindingGroupDeclaration>()) {
      // The bindings of a group are checked under their own spans, without the hint that a single
      // value declaration gets below.
      return BindingGroupDeclaration{group->bindings.map([&](Binding binding) {
        binding.expr = check(binding.ann.span, binding.expr);
        return binding;
      })};
    }
    const auto* value = node.as<ValueDeclaration>();
    if (value == nullptr) return node;
    ScopedValue position(span_, value->valdeclSourceAnn.span);
    return warnWithHint(warnings_, ErrorInValueDeclaration{value->valdeclIdent}, [&] { return children(node); });
  }

  Result<Binder> binder(Binder node) override { return node; }

 private:
  Expr checkCaseCoverage(Expr node) {
    const auto& [scrutinees, alternatives] = node.get<Case>();
    Coverage coverage(patterns_, scrutinees.size());
    // Order matters: each alternative is judged against what the ones before it have left.
    for (const CaseAlternative& alternative : alternatives) coverage.add(alternative);
    coverage.warn(warnings_, span_);
    std::optional<PartialConstraintData> missing = coverage.missingCases();
    return missing ? wrapInPartial(supply_, span_, node, *missing) : node;
  }

  Supply& supply_;
  Warnings& warnings_;
  Patterns patterns_;
  SourceSpan span_;
};

}  // namespace

Expr checkExhaustiveExpr(Supply& supply, Warnings& warnings, const Environment& environment, SourceSpan span,
                         Expr expr) {
  return CoverageChecker(supply, warnings, environment).check(span, expr);
}

}  // namespace orvanta
