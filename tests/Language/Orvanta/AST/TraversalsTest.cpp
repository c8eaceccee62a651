/*
 * Runs the AST walks over one sample declaration. The tests check that a rewrite without effect
 * keeps the same node, in which order the walks reach variables and stop at a failure, and which
 * names are in scope at a variable. Visited variables are gathered in a string, one letter each,
 * so an order reads as a word.
 */
#include <gtest/gtest.h>

#include "Language/Orvanta/AST/Scopes.h"
#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/Prim.h"
#include "Language/Orvanta/Sugar/DoNotation.h"
#include "Language/Orvanta/Sugar/LetPattern.h"
#include "Support/CopyOut.h"

namespace orvanta {
namespace {

Ident ident(std::string_view name) { return Ident(Symbol(name)); }
Expr var(std::string_view name) { return localVar(NullSourceSpan, ident(name)); }
Binder bind(std::string_view name) { return VarBinder{NullSourceSpan, ident(name)}; }

// f a | b <- b = let c = (a :: Char, c) in \d -> [b, d, e]
Declaration sample() {
  Expr pair = Literal{{}, TupleLiteral<Expr>{TypedValue{true, var("a"), tyChar}, var("c")}};
  Expr list = Literal{{}, ListLiteral<Expr>{{var("b"), var("d"), var("e")}}};
  Expr body =
      Let{WhereProvenance::FromLet, {valueDeclaration({}, ident("c"), NameKind::Public, pair)}, Abs{bind("d"), list}};
  return ValueDeclaration{
      {}, ident("f"), NameKind::Public, {bind("a")}, {GuardedExpr{{PatternGuard{bind("b"), var("b")}}, body}}};
}

TEST(Traversals, ARewriteThatChangesNothingAllocatesNothing) {
  Declaration before = sample();
  Supply supply;
  // Measured after the sample is built, so only what the two passes allocate would show.
  size_t used = Arena::current().bytesUsed();
  Declaration after = desugarLetPattern(*desugarDo(supply, before));
  EXPECT_TRUE(same(before, after));
  EXPECT_EQ(Arena::current().bytesUsed(), used);
}

TEST(Traversals, GoLeftToRightUntilTheFirstFailure) {
  std::string seen;
  auto step = [&](Expr expr) -> Result<Expr> {
    if (!expr.is<Var>()) return expr;
    seen += runIdent(expr.get<Var>().name.name);
    if (seen.ends_with('d')) return fail(InvalidDoLet{});
    return expr;
  };
  Result<Declaration> result = everywhereOnValuesM(sample(), {.expr = step});
  // The guard's b comes first, then a and c in the let, then b and d in the list; the failure at d
  // keeps e from being reached.
  EXPECT_EQ(seen, "bacbd");
  Arena kept;
  EXPECT_EQ(errorCode(copyOut(result.error(), kept).front()), "InvalidDoLet");

  seen.clear();
  EXPECT_FALSE(everywhereOnValuesTopDownM(sample(), {.expr = step}));
  // Top down, a variable passes through step twice, so the letters double until d fails on its
  // first pass.
  EXPECT_EQ(seen, "bbaaccbbd");
}

TEST(Traversals, KnowTheNamesInScope) {
  BoundNames names;
  std::string free;
  auto step = [&](Expr expr) {
    if (const auto* use = expr.as<Var>(); use && !names.contains(use->name.name)) free += runIdent(use->name.name);
  };
  everythingWithScope(sample(), names, {.expr = step});
  // In `b <- b` the right side is outside the binder's scope, so that b is free, while the later b
  // is bound. c is in scope in its own definition, and e is bound nowhere.
  EXPECT_EQ(free, "be");
  EXPECT_FALSE(names.contains(ident("f")));
}

}  // namespace
}  // namespace orvanta
