// Eq and Ord, which compare the fields of equal constructors from left to right.

#include <ranges>

#include "Language/Orvanta/Prim.h"
#include "Language/Orvanta/Sugar/Deriving/Derivers.h"

namespace orvanta::deriving {
namespace {

const ModuleName DataHeytingAlgebra{"Data.HeytingAlgebra"_sym};
const ModuleName DataOrdering{"Data.Ordering"_sym};
const Qualified<ProperName> less{DataOrdering, {"LT"_sym}};
const Qualified<ProperName> equal{DataOrdering, {"EQ"_sym}};
const Qualified<ProperName> greater{DataOrdering, {"GT"_sym}};

Expr boolean(const Derivation& derivation, bool value) { return Literal{derivation.span(), BooleanLiteral{value}}; }

// No tests give `true`, so two values of a constructor without fields are equal. A single test is
// used as it is, and a, b, c become `conj (conj a b) c`.
Expr conjunction(const Derivation& derivation, List<Expr> tests) {
  if (tests.empty()) return boolean(derivation, true);
  Expr all = tests.front();
  for (Expr test : tests.drop(1)) all = applyTo(derivation.library(DataHeytingAlgebra, "conj"_sym), {all, test});
  return all;
}

// The first ordering that is not `EQ` decides.
Expr orderingChain(const Derivation& derivation, List<Expr> orderings) {
  if (orderings.empty()) return derivation.construct(equal);
  auto keep = [&](const Qualified<ProperName>& ordering) {
    return CaseAlternative{{derivation.pattern(ordering)}, unguarded(derivation.construct(ordering))};
  };
  // Built from the back. For a and b the result is `case a of LT -> LT; GT -> GT; _ -> b`, so the
  // last ordering needs no case of its own. The check for an empty list above also keeps `size() -
  // 1` from wrapping around.
  Expr rest = orderings.back();
  for (Expr ordering : std::views::reverse(orderings.take(orderings.size() - 1)))
    rest = Case{{ordering}, {keep(less), keep(greater), CaseAlternative{{NullBinder{}}, unguarded(rest)}}};
  return rest;
}

// What sets Eq and Ord apart when fields are compared; the walk over the fields is shared.
struct Comparison {
  ModuleName module;
  Symbol plain;
  Symbol lifted;  // for a field of type `f a`
  // Joins the results of the fields, from left to right. It must accept an empty list, which comes
  // from a constructor or record without fields.
  Expr (*combine)(const Derivation&, List<Expr>);
};

const Comparison equality{DataEq, "eq"_sym, "eq1"_sym, conjunction};
const Comparison order{DataOrd, "compare"_sym, "compare1"_sym, orderingChain};

Expr compareField(const Derivation& derivation, const Comparison& comparison, Expr left, Expr right, Type type) {
  // Records within records recurse.
  checkStack();
  if (std::optional<Type> row = asRecord(type)) {
    // Only a closed record is compared label by label: `{ x :: Int, y :: f a }` gives `eq l.x r.x`
    // and `eq1 l.y r.y`. The labels come in sorted order, so for Ord that order decides, not the
    // written one. A record with an open tail falls through to the plain method.
    if (auto [fields, tail] = rowToSortedList(*row); tail.is<REmpty>()) {
      std::vector<Expr> results;
      for (const RowListItem& field : fields) {
        OVString label = field.rowListLabel.runLabel;
        results.push_back(compareField(derivation, comparison, Accessor{label, left}, Accessor{label, right},
                                       field.rowListEntryType));
      }
      return comparison.combine(derivation, results);
    }
  }
  // Only a variable applied to exactly one argument counts. `f a` uses the lifted method, while
  // `Maybe a` and `f a b`, whose function part is itself an application, use the plain one.
  bool lifted = type.is<TypeApp>() && type.get<TypeApp>().function.is<TypeVar>();
  return applyTo(derivation.library(comparison.module, lifted ? comparison.lifted : comparison.plain), {left, right});
}

// Makes the alternative in which both values have this constructor, such as `C l1 l2, C r1 r2 ->
// ...`, with the field results combined on the right.
Result<CaseAlternative> compareFields(const Derivation& derivation, const Comparison& comparison,
                                      const DataConstructorDeclaration& constructor) {
  List<Ident> lefts = derivation.freshFields("l"_sym, constructor);
  List<Ident> rights = derivation.freshFields("r"_sym, constructor);
  // Synonyms are expanded first, so that `compareField` recognises a record or an `f a` behind
  // one. The types and both lists of names follow the constructor's fields, so one index fits all
  // three.
  List<Type> types = TRY(derivation.expandFieldTypes(constructor));
  std::vector<Expr> results;
  for (size_t i = 0; i < types.size(); ++i)
    results.push_back(
        compareField(derivation, comparison, derivation.variable(lefts[i]), derivation.variable(rights[i]), types[i]));
  auto pattern = [&](List<Ident> fields) {
    return derivation.pattern(derivation.nameOf(constructor), derivation.binders(fields));
  };
  return CaseAlternative{{pattern(lefts), pattern(rights)}, unguarded(comparison.combine(derivation, results))};
}

CaseAlternative otherwise(Expr result) { return {{NullBinder{}, NullBinder{}}, unguarded(result)}; }

Result<List<CaseAlternative>> eqAlternatives(const Derivation& derivation,
                                             List<DataConstructorDeclaration> constructors) {
  List<CaseAlternative> alternatives = TRY(traverse(
      constructors, [&](const auto& constructor) { return compareFields(derivation, equality, constructor); }));
  // With one constructor the first alternative already covers every pair. With several, the
  // catch-all answers for unequal constructors, and with none it is the only alternative.
  return constructors.size() == 1 ? alternatives : concat(alternatives, {otherwise(boolean(derivation, false))});
}

Result<List<CaseAlternative>> ordAlternatives(const Derivation& derivation,
                                              List<DataConstructorDeclaration> constructors) {
  // Without constructors the loop would add nothing and leave a case with no alternatives.
  if (constructors.empty()) return List<CaseAlternative>{otherwise(derivation.construct(equal))};
  std::vector<CaseAlternative> alternatives;
  for (const DataConstructorDeclaration& constructor : constructors) {
    // For constructors A, B this yields `A, A`, then `A, _ -> LT`, `_, A -> GT` and finally `B,
    // B`. The pair of equal constructors has to come first, since `A, _` would match it too. Past
    // these three neither value is an A, so a wildcard beside B stands for a later constructor.
    alternatives.push_back(TRY(compareFields(derivation, order, constructor)));
    // Only the last constructor is left for both values by now, so it needs no wildcard
    // alternatives. The test compares addresses, so the loop variable must remain a reference.
    if (&constructor == &constructors.back()) break;
    Binder any = derivation.pattern(derivation.nameOf(constructor),
                                    constructor.dataCtorFields.map([](const auto&) -> Binder { return NullBinder{}; }));
    alternatives.push_back({{any, NullBinder{}}, unguarded(derivation.construct(less))});
    alternatives.push_back({{NullBinder{}, any}, unguarded(derivation.construct(greater))});
  }
  return alternatives;
}

// Builds `\x y -> case x, y of ...` as the one member. The alternatives come from the function
// passed in, which must handle a type without constructors.
Result<Derived> deriveComparison(const Derivation& derivation, Symbol name, decltype(eqAlternatives) alternativesOf) {
  const DataDeclaration* data = TRY(derivation.findDataDeclaration());
  SourceSpan span = data->ann.span;
  Ident x = derivation.supply.freshIdent("x"_sym);
  Ident y = derivation.supply.freshIdent("y"_sym);
  List<CaseAlternative> alternatives = TRY(alternativesOf(derivation, data->constructors));
  Expr body = Case{{localVar(span, x), localVar(span, y)}, alternatives};
  return Derived{{member(derivation.span(), name, lambdas(span, {x, y}, body))}};
}

// The lifted member is simply the plain method, as in `eq1 = eq`. The constructors are not
// examined; the comparison comes from the plain class's instance for the applied type.
Derived deriveLifted(const Derivation& derivation, const Comparison& comparison) {
  return {{member(derivation.span(), comparison.lifted, derivation.library(comparison.module, comparison.plain))}};
}

}  // namespace

Result<Derived> deriveEq(const Derivation& derivation) {
  return deriveComparison(derivation, equality.plain, eqAlternatives);
}
Result<Derived> deriveOrd(const Derivation& derivation) {
  return deriveComparison(derivation, order.plain, ordAlternatives);
}
Result<Derived> deriveEq1(const Derivation& derivation) { return deriveLifted(derivation, equality); }
Result<Derived> deriveOrd1(const Derivation& derivation) { return deriveLifted(derivation, order); }

}  // namespace orvanta::deriving
