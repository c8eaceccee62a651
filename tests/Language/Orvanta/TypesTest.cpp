/*
 * Exercises the basic operations on types: equality, substitution, rewriting, quantification and
 * the order of walks, then the covering sets of built-in classes. Types are built by hand with the
 * small helpers below and compared structurally, so the names chosen for renamed variables are
 * part of what is expected. The allocation test also relies on the current arena, whose use must
 * not grow during rewrites that change nothing.
 */
#include <gmock/gmock.h>

#include "Language/Orvanta/Environment.h"
#include "Language/Orvanta/Prim.h"

namespace orvanta {
namespace {

using testing::ElementsAre;

Type var(std::string_view name) { return srcTypeVar(Symbol(name)); }
Type forAll(std::string_view name, Type body) { return ForAll{NullSourceAnn, Symbol(name), {}, body, {}}; }
Type arrow(Type argument, Type result) { return functionType(argument, result); }

TEST(Types, EqualityIgnoresAnnotationsAndSurplusConstraintArguments) {
  Type type = ConstrainedType{{}, srcConstraint(constants::Fail, {tyChar}), KindedType{{}, var("a"), kindType}};
  EXPECT_EQ(reannotate(type, {{"A.zt"_sym, {1, 1}, {1, 2}}}), type);
  EXPECT_NE(Type(ParensInType{{}, tyChar}), tyChar);
  // Arguments beyond the shorter list do not take part in the comparison.
  EXPECT_EQ(srcConstraint(constants::Fail, {tyChar}), srcConstraint(constants::Fail, {tyChar, tyFloat}));
  EXPECT_TRUE((type.contains<TypeVar>() && !type.contains<TUnknown, ForAll>()));
}

TEST(Types, SubstitutionNeverCaptures) {
  EXPECT_EQ(replaceTypeVars("a"_sym, tyChar, forAll("a", var("a"))), forAll("a", var("a")));
  // The a put in for b is free, so a quantifier of that name has to give way first, here by
  // becoming a0.
  EXPECT_EQ(replaceTypeVars("b"_sym, var("a"), forAll("a", var("a"))), forAll("a0", var("a0")));

  // Renaming the inner quantifier to a00 would swallow the argument for the free a00.
  Type body = forAll("a", forAll("a0", arrow(var("a"), arrow(var("a0"), arrow(var("a00"), var("b"))))));
  // Outer a becomes a0 to leave the incoming a free. That would be caught by the inner a0, which
  // therefore moves as well, past a00 to a01.
  EXPECT_EQ(replaceAllTypeVars({{"a00"_sym, tyInteger}, {"b"_sym, var("a")}}, body),
            forAll("a0", forAll("a01", arrow(var("a0"), arrow(var("a01"), arrow(tyInteger, var("a")))))));
  // The body already uses a0 freely, so the new name skips to a1.
  EXPECT_EQ(replaceTypeVars("b"_sym, var("a"), forAll("a", srcTypeApp(var("a"), var("a0")))),
            forAll("a1", srcTypeApp(var("a1"), var("a0"))));
  // The enclosing quantifier's name is in use too; a name that ends in digits grows by more.
  EXPECT_EQ(replaceTypeVars("b"_sym, var("t1"), forAll("t10", forAll("t1", arrow(var("t1"), var("b"))))),
            forAll("t10", forAll("t11", arrow(var("t11"), var("t1")))));
}

TEST(Types, ARewriteThatChangesNothingAllocatesNothing) {
  Type row = srcRCons({}, var("b"), ParensInType{{}, KindedType{{}, var("c"), kindType}});
  Type type = forAll("a", ConstrainedType{{}, srcConstraint(constants::Fail, {var("a")}), arrow(var("a"), row)});
  TypeSubstitution elsewhere = {{"z"_sym, var("b")}};
  // Read only after the types and the substitution are built, since building them uses the arena.
  // The count also catches copies that are made and then thrown away.
  size_t used = Arena::current().bytesUsed();
  EXPECT_TRUE(same(everywhereOnTypes(type, [](Type node) { return node; }), type));
  EXPECT_TRUE(same(*everywhereOnTypesM(type, [](Type node) -> Result<Type> { return node; }), type));
  EXPECT_TRUE(same(replaceAllTypeVars(elsewhere, type), type));
  EXPECT_EQ(Arena::current().bytesUsed(), used);
}

TEST(Types, QuantifiesFreeVariablesInOrder) {
  Type type = arrow(var("b"), arrow(forAll("c", var("c")), var("a")));
  // Variables are bound in order of first appearance, b outermost; c has its own quantifier and is
  // left out.
  EXPECT_EQ(quantify(type), forAll("b", forAll("a", type)));
}

TEST(Types, WalksTakeAConstraintBeforeItsBodyAndAFieldBeforeItsTail) {
  Type type = ConstrainedType{{}, srcConstraint(constants::Fail, {var("a")}), srcRCons({}, var("b"), var("c"))};
  std::string seen;
  auto note = [&](Type node) {
    // Variables leave their name, a row cell "|" and the constrained type "=", so the string
    // records the order of visits.
    seen += node.is<TypeVar>() ? node.get<TypeVar>().name.str() : node.is<RCons>() ? "|" : "=";
    return node;
  };
  everywhereOnTypes(type, note);
  EXPECT_EQ(std::exchange(seen, ""), "abc|=");
  EXPECT_TRUE(everywhereOnTypesTopDownM(type, note));
  // Going down, leaves are handed to the callback twice and nodes with children once, so a
  // callback with side effects must allow for that.
  EXPECT_EQ(seen, "=aa|bbcc");
}

TEST(TypeClasses, DependenciesGiveTheCoveringSets) {
  auto classOf = [](const Qualified<ProperName>& name) { return primTables(*name.module)->typeClasses.at(name.name); };
  // Partial has one covering set, the empty one, which differs from having none. For RowUnion a
  // single argument is enough, whichever it is, while SymbolCompare needs both 0 and 1.
  EXPECT_THAT(coveringSets(classOf(constants::Partial)), ElementsAre(ElementsAre()));
  EXPECT_THAT(coveringSets(classOf(constants::RowUnion)), ElementsAre(ElementsAre(0), ElementsAre(1), ElementsAre(2)));
  EXPECT_THAT(coveringSets(classOf(constants::SymbolCompare)), ElementsAre(ElementsAre(0, 1)));
  EXPECT_THAT(classOf(constants::RowCons).determinedArguments, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace orvanta
