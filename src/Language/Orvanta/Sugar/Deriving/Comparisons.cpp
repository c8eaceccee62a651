// Eq and Ord, which compare the fields of equal constructors from left to right.

#include <ranges>

#include "Language/Orvanta/Sugar/Deriving/Derivers.h"
#include "Language/Orvanta/TypeChecker/Shapes.h"

namespace orvanta::deriving {
namespace {

const ModuleName DataHeytingAlgebra{"Data.HeytingAlgebra"_sym};
const ModuleName DataOrdering{"Data.Ordering"_sym};
const Qualified<ProperName> less{DataOrdering, {"LT"_sym}};
const Qualified<ProperName> equal{DataOrdering, {"EQ"_sym}};
const Qualified<ProperName> greater{DataOrdering, {"GT"_sym}};

Expr boolean(const Request& request, bool value) { return Literal{request.span(), BooleanLiteral{value}}; }

Expr conjunction(const Request& request, List<Expr> tests) {
  if (tests.empty()) return boolean(request, true);
  Expr all = tests.front();
  for (Expr test : tests.drop(1)) all = applyTo(request.library(DataHeytingAlgebra, "conj"_sym), {all, test});
  return all;
}

// The first ordering that is not `EQ` decides.
Expr orderingChain(const Request& request, List<Expr> orderings) {
  if (orderings.empty()) return request.construct(equal);
  auto keep = [&](const Qualified<ProperName>& ordering) {
    return CaseAlternative{{request.pattern(ordering)}, unguarded(request.construct(ordering))};
  };
  Expr rest = orderings.back();
  for (Expr ordering : std::views::reverse(orderings.take(orderings.size() - 1)))
    rest = Case{{ordering}, {keep(less), keep(greater), CaseAlternative{{NullBinder{}}, unguarded(rest)}}};
  return rest;
}

struct Comparison {
  ModuleName module;
  Symbol plain;
  Symbol lifted;  // for a field of type `f a`
  Expr (*combine)(const Request&, List<Expr>);
};

const Comparison equality{DataEq, "eq"_sym, "eq1"_sym, conjunction};
const Comparison order{DataOrd, "compare"_sym, "compare1"_sym, orderingChain};

Expr compareField(const Request& request, const Comparison& comparison, Expr left, Expr right, Type type) {
  checkStack();
  if (std::optional<Type> row = asRecord(type)) {
    if (auto [fields, tail] = rowToSortedList(*row); tail.is<REmpty>()) {
      std::vector<Expr> results;
      for (const RowListItem& field : fields) {
        OVString label = field.rowListLabel.runLabel;
        results.push_back(
            compareField(request, comparison, Accessor{label, left}, Accessor{label, right}, field.rowListEntryType));
      }
      return comparison.combine(request, results);
    }
  }
  bool lifted = type.is<TypeApp>() && type.get<TypeApp>().function.is<TypeVar>();
  return applyTo(request.library(comparison.module, lifted ? comparison.lifted : comparison.plain), {left, right});
}

Result<CaseAlternative> compareFields(const Request& request, const Comparison& comparison,
                                      const DataConstructorDeclaration& constructor) {
  List<Ident> lefts = request.freshFields("l"_sym, constructor);
  List<Ident> rights = request.freshFields("r"_sym, constructor);
  List<Type> types = TRY(request.expandFieldTypes(constructor));
  std::vector<Expr> results;
  for (size_t i = 0; i < types.size(); ++i)
    results.push_back(
        compareField(request, comparison, request.variable(lefts[i]), request.variable(rights[i]), types[i]));
  auto pattern = [&](List<Ident> fields) {
    return request.pattern(request.nameOf(constructor), request.binders(fields));
  };
  return CaseAlternative{{pattern(lefts), pattern(rights)}, unguarded(comparison.combine(request, results))};
}

CaseAlternative otherwise(Expr result) { return {{NullBinder{}, NullBinder{}}, unguarded(result)}; }

Result<List<CaseAlternative>> eqAlternatives(const Request& request, List<DataConstructorDeclaration> constructors) {
  List<CaseAlternative> alternatives = TRY(
      traverse(constructors, [&](const auto& constructor) { return compareFields(request, equality, constructor); }));
  return constructors.size() == 1 ? alternatives : concat(alternatives, {otherwise(boolean(request, false))});
}

Result<List<CaseAlternative>> ordAlternatives(const Request& request, List<DataConstructorDeclaration> constructors) {
  if (constructors.empty()) return List<CaseAlternative>{otherwise(request.construct(equal))};
  std::vector<CaseAlternative> alternatives;
  for (const DataConstructorDeclaration& constructor : constructors) {
    alternatives.push_back(TRY(compareFields(request, order, constructor)));
    if (&constructor == &constructors.back()) break;
    Binder any = request.pattern(request.nameOf(constructor),
                                 constructor.dataCtorFields.map([](const auto&) -> Binder { return NullBinder{}; }));
    alternatives.push_back({{any, NullBinder{}}, unguarded(request.construct(less))});
    alternatives.push_back({{NullBinder{}, any}, unguarded(request.construct(greater))});
  }
  return alternatives;
}

Result<Derived> deriveComparison(const Request& request, Symbol name, decltype(eqAlternatives) alternativesOf) {
  const DataDeclaration* data = TRY(request.findDataDeclaration());
  SourceSpan span = data->ann.span;
  Ident x = request.supply.freshIdent("x"_sym);
  Ident y = request.supply.freshIdent("y"_sym);
  List<CaseAlternative> alternatives = TRY(alternativesOf(request, data->constructors));
  Expr body = Case{{localVar(span, x), localVar(span, y)}, alternatives};
  return Derived{{member(request.span(), name, lambda(span, x, lambda(span, y, body)))}};
}

Derived deriveLifted(const Request& request, const Comparison& comparison) {
  return {{member(request.span(), comparison.lifted, request.library(comparison.module, comparison.plain))}};
}

}  // namespace

Result<Derived> deriveEq(const Request& request) { return deriveComparison(request, equality.plain, eqAlternatives); }
Result<Derived> deriveOrd(const Request& request) { return deriveComparison(request, order.plain, ordAlternatives); }
Result<Derived> deriveEq1(const Request& request) { return deriveLifted(request, equality); }
Result<Derived> deriveOrd1(const Request& request) { return deriveLifted(request, order); }

}  // namespace orvanta::deriving
