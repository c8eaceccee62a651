/*
 * Pins down how syntax nodes compare. Binders and references are equal when they differ only in
 * source spans, while comments count, and numeric literals have an order across their two kinds.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "Language/Orvanta/AST/Binders.h"
#include "Language/Orvanta/References.h"

namespace orvanta {
namespace {

SourceSpan at(int line) { return {"A.zt"_sym, {line, 1}, {line, 2}}; }
Binder number(double value) { return LiteralBinder{at(1), NumericLiteral{value}}; }

TEST(Equality, OfBindersSkipsSpansButNotComments) {
  Binder x = VarBinder{at(1), Ident("x"_sym)};
  EXPECT_EQ(x, Binder(VarBinder{at(2), Ident("x"_sym)}));
  EXPECT_EQ(Binder(PositionedBinder{at(1), {}, x}), Binder(PositionedBinder{at(3), {}, x}));
  EXPECT_NE(Binder(PositionedBinder{at(1), {LineComment{"c"_sym}}, x}), Binder(PositionedBinder{at(1), {}, x}));
  EXPECT_NE(at(1), at(2));

  DeclarationRef a = ValueRef{at(1), Ident("a"_sym)};
  EXPECT_EQ(a, DeclarationRef(ValueRef{at(2), Ident("a"_sym)}));
  EXPECT_FALSE(a == DeclarationRef(ValueRef{at(1), Ident("b"_sym)}));
}

TEST(Equality, OfNumbersPutsIntegersFirstAndDoublesByTheirValue) {
  // The kind is compared before the value, so the integer 7 comes before the double -1e300.
  EXPECT_LT(Binder(LiteralBinder{at(1), NumericLiteral{Integer(7)}}), number(-1e300));
  EXPECT_EQ(number(0.0), number(-0.0));
  // NaN is unequal even to itself, yet it has a place in the order, above infinity.
  EXPECT_NE(number(NAN), number(NAN));
  EXPECT_GT(number(NAN), number(INFINITY));
}

}  // namespace
}  // namespace orvanta
