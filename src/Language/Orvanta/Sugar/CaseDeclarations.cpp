/*
 * Turns multi-clause functions and lambda patterns into single definitions whose matching happens
 * in `case`. The module pass first rewrites pattern lambdas and checks binder counts throughout
 * each declaration, then hands the list to `desugarCases`. That merges each run of adjacent
 * clauses, first in the list itself and then in the instances and `let` blocks below. A run
 * becomes either plain lambdas around the body or lambdas around one `case` with an alternative
 * per clause. The supply provides names for arguments on which the clauses do not agree.
 */
#include "Language/Orvanta/Sugar/CaseDeclarations.h"

#include "Language/Orvanta/AST/Traversals.h"
#include "Language/Orvanta/Errors.h"

namespace orvanta {
namespace {

// Binders without a position of their own are skipped, so the result stays `NullSourceSpan` if
// none has one.
SourceSpan spanOf(List<Binder> binders) {
  SourceSpan span = NullSourceSpan;
  for (Binder binder : binders) {
    if (const auto* positioned = binder.as<PositionedBinder>()) span = widenSourceSpan(span, positioned->span);
  }
  return span;
}

// `case a, b of x -> ...` has two scrutinees but one binder, and is reported at the span of that
// alternative's binders.
Result<> checkBinderCounts(const Case& match) {
  size_t expected = match.scrutinees.size();
  return parU(match.alternatives, [&](const CaseAlternative& alternative) -> Result<> {
    List<Binder> binders = alternative.caseAlternativeBinders;
    if (binders.size() == expected) return {};
    return rethrowWithPosition<void>(spanOf(binders),
                                     fail(CaseBinderLengthDiffers{static_cast<int64_t>(expected), binders}));
  });
}

// A plain variable stays an ordinary lambda and only loses its position wrapper. Other patterns
// are matched in a case on a fresh argument.
Expr desugarLambdaPattern(Supply& supply, const Abs& abs) {
  if (Binder bare = stripPositions(abs.parameter); bare.is<VarBinder>()) return Abs{bare, abs.body};
  return caseLambda(NullSourceSpan, supply.freshIdent(), abs.parameter, abs.body);
}

// One optional name for each argument of a function.
using ArgumentNames = std::vector<std::optional<Ident>>;

std::optional<Ident> variableName(Binder binder) {
  const auto* variable = stripPositions(binder).as<VarBinder>();
  return variable != nullptr ? std::optional(variable->name) : std::nullopt;
}

// The names that all clauses give to the same argument.
ArgumentNames agreedNames(List<CaseAlternative> clauses) {
  // For `f x 0` and `f x n` this gives `x` and nothing. The first clause must exist, and each
  // later one must have as many binders, because they are read by index; `caseForm` checks that
  // before it calls.
  ArgumentNames names;
  for (Binder binder : clauses.front().caseAlternativeBinders) names.push_back(variableName(binder));
  for (const CaseAlternative& clause : clauses.drop(1)) {
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] != variableName(clause.caseAlternativeBinders[i])) names[i].reset();
    }
  }
  return names;
}

// Works on its own copy, which it reorders. Arguments without a name go first, since two of them
// are no repeat; sorting then brings equal names together.
bool hasRepeats(ArgumentNames names) {
  std::erase(names, std::nullopt);
  std::ranges::sort(names);
  return std::ranges::adjacent_find(names) != names.end();
}

List<Ident> withFreshNames(Supply& supply, const ArgumentNames& names) {
  return List<std::optional<Ident>>(names).map([&](auto name) { return name ? *name : supply.freshIdent(); });
}

// A lone clause that always applies needs no case.
Result<Declaration> lambdaForm(Supply& supply, const ValueDeclaration& clause, Expr body) {
  const auto& [ann, name, nameKind, binders, results] = clause;
  ArgumentNames names = agreedNames({CaseAlternative{binders, results}});
  // `f x x = ...` is an error here, because the inner lambda would hide the outer argument.
  if (hasRepeats(names)) return fail(ann.span, OverlappingArgNames{name});
  return valueDeclaration(ann, name, nameKind, lambdas(ann.span, withFreshNames(supply, names), body));
}

Result<Declaration> caseForm(Supply& supply, const ValueDeclaration& first, List<CaseAlternative> clauses) {
  SourceSpan span = first.valdeclSourceAnn.span;
  Ident name = first.valdeclIdent;
  size_t arity = first.valdeclBinders.size();
  // This has to come before `agreedNames`, which indexes the binders of each clause by the
  // positions of the first.
  for (const CaseAlternative& clause : clauses) {
    if (clause.caseAlternativeBinders.size() != arity) return fail(span, ArgListLengthsDiffer{name});
  }
  // `mergeGroup` has already returned a lone `x = 1` untouched, so a value without arguments or
  // guards gets here only with further clauses, as in `x = 1` followed by `x = 2`. A guarded `x |
  // c = 1` goes on and becomes a case without scrutinees.
  if (arity == 0 && first.valdeclExpression.front().guards.empty()) return fail(span, DuplicateValueDeclaration{name});

  ArgumentNames names = agreedNames(clauses);
  // If the clauses agree on `x` for two arguments, both scrutinees would refer to the inner
  // lambda's `x`. A list of empty names makes every argument fresh instead.
  List<Ident> arguments = withFreshNames(supply, hasRepeats(names) ? ArgumentNames(arity) : names);
  Expr match = Case{arguments.map([&](Ident argument) { return localVar(span, argument); }), clauses};
  return valueDeclaration({span}, name, NameKind::Public, lambdas(span, arguments, match));
}

// The group is never empty. A declaration that is not a value stands alone in its group, since
// `sameValue` needs two values, and passes through unchanged.
Result<Declaration> mergeGroup(Supply& supply, List<Declaration> group) {
  const auto* first = group.front().as<ValueDeclaration>();
  if (first == nullptr) return group.front();
  std::optional<Expr> body = asUnguarded(first->valdeclExpression);
  // Guards or a refutable pattern can fail, so even a lone clause with either goes to `caseForm`.
  if (group.size() == 1 && body && std::ranges::all_of(first->valdeclBinders, isIrrefutable))
    return first->valdeclBinders.empty() ? group.front() : lambdaForm(supply, *first, *body);
  return caseForm(supply, *first, group.map([](Declaration declaration) {
    const auto& clause = declaration.get<ValueDeclaration>();
    return CaseAlternative{clause.valdeclBinders, clause.valdeclExpression};
  }));
}

bool sameValue(Declaration a, Declaration b) {
  return a.is<ValueDeclaration>() && b.is<ValueDeclaration>() &&
         a.get<ValueDeclaration>().valdeclIdent == b.get<ValueDeclaration>().valdeclIdent;
}

// Only adjacent clauses belong together. Those that stand apart are reported later, as two values of one name.
Result<List<Declaration>> mergeClauses(Supply& supply, List<Declaration> declarations) {
  std::vector<List<Declaration>> groups;
  // The clauses f, f, g, f give groups of 2, 1 and 1. The size starts at 1, so each round drops at
  // least one declaration and the loop ends.
  for (size_t size = 0; !declarations.empty(); declarations = declarations.drop(size)) {
    size = 1;
    while (size < declarations.size() && sameValue(declarations.front(), declarations[size])) ++size;
    groups.push_back(declarations.take(size));
  }
  return parU(groups, [&](List<Declaration> group) { return mergeGroup(supply, group); });
}

Result<List<Declaration>> desugarPatterns(Supply& supply, List<Declaration> declarations) {
  auto inExpr = [&](Expr expr) -> Result<Expr> {
    if (const auto* match = expr.as<Case>()) TRY(checkBinderCounts(*match));
    return expr.is<Abs>() ? desugarLambdaPattern(supply, expr.get<Abs>()) : expr;
  };
  // Runs before clauses are merged, so the cases that `caseForm` builds do not pass through
  // `checkBinderCounts`; `caseForm` compares their lengths itself.
  declarations = TRY(parU(declarations, [&](Declaration next) {
    return everywhereOnValuesM(next, {.expr = inExpr, .only = Trait::Pattern});
  }));
  return desugarCases(supply, declarations);
}

}  // namespace

Result<Module> desugarCasesModule(Supply& supply, Module module) {
  module.declarations = TRY(rethrowWithHint(ErrorInModule{module.name}, desugarPatterns(supply, module.declarations)));
  return module;
}

Result<List<Declaration>> desugarCases(Supply& supply, List<Declaration> declarations) {
  auto merge = [&](List<Declaration> list) { return mergeClauses(supply, list); };
  auto inInstance = [&](Declaration node) { return mapInstanceMembers(node, merge); };
  auto inLet = [&](Expr node) -> Result<Expr> {
    const auto* let = node.as<Let>();
    if (let == nullptr) return node;
    return Let{let->provenance, TRY(merge(let->declarations)), let->body};
  };
  // The list is merged before the traversal, which therefore finds each `let` inside the merged
  // bodies. Going top down, it also reaches the blocks nested in a `let` that it has just merged.
  return traverse(TRY(merge(declarations)), [&](Declaration merged) {
    return everywhereOnValuesTopDownM(merged, {.declaration = inInstance, .expr = inLet, .only = Trait::Let});
  });
}

}  // namespace orvanta
