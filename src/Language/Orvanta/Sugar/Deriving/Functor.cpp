/*
 * Derives `map` by building one case alternative for each constructor. deriveFunctor makes the
 * variables for the function and the value, then gives the function and the type's last parameter
 * to a Mapper, which takes each constructor apart and rebuilds it. The Mapper recurses through the
 * field types, where an empty optional means that there is nothing to map.
 */
#include "Language/Orvanta/Prim.h"
#include "Language/Orvanta/Sugar/Deriving/Derivers.h"

namespace orvanta::deriving {
namespace {

// Carries `function` to the places where a value holds the type's last parameter. A place that it does not know, such
// as the left of an arrow, is left as it is, for the type checker to reject.
class Mapper {
 public:
  Mapper(const Derivation& derivation, Symbol parameter, Expr function)
      : derivation_(derivation), parameter_(parameter), function_(function) {}

  Result<CaseAlternative> alternative(const DataConstructorDeclaration& constructor) const {
    List<Ident> fields = derivation_.freshFields("v"_sym, constructor);
    List<Type> types = TRY(derivation_.expandFieldTypes(constructor));
    std::vector<Expr> mapped;
    for (size_t i = 0; i < fields.size(); ++i) {
      Expr field = derivation_.variable(fields[i]);
      std::optional<Expr> mapper = forType(types[i]);
      // A field without a mapper is passed on as it is: for `C Int a` the alternative is `C v1 v2
      // -> C v1 (function v2)`, with fresh names for v1 and v2.
      mapped.push_back(mapper ? App{*mapper, field} : field);
    }
    Qualified<ProperName> name = derivation_.nameOf(constructor);
    return CaseAlternative{{derivation_.pattern(name, derivation_.binders(fields))},
                           unguarded(derivation_.construct(name, mapped))};
  }

 private:
  // The function that maps values of the type, unless they need none.
  std::optional<Expr> forType(Type type) const {
    // Records are tried before the match, so that they get an update by label and never reach the
    // TypeApp case.
    if (std::optional<Type> row = asRecord(type)) return forRecord(*row);
    return type.match<std::optional<Expr>>(
        [&](const TypeVar& variable) { return variable.name == parameter_ ? std::optional(function_) : std::nullopt; },
        [&](const ConstrainedType& constrained) { return forType(constrained.body); },
        [&](const ForAll& quantifier) {
          // A quantifier that binds the same name hides the parameter, so the body's uses of that
          // name are another variable.
          return quantifier.name == parameter_ ? std::nullopt : forType(quantifier.body);
        },
        [&](const TypeApp& application) -> std::optional<Expr> {
          // Only the last argument is searched: `Array (Maybe a)` gives `map (map function)`,
          // while `Either a Int` gives nothing.
          std::optional<Expr> inner = forType(application.argument);
          if (!inner) return std::nullopt;
          return App{derivation_.library(DataFunctor, "map"_sym), *inner};
        },
        [](const auto&) { return std::nullopt; });
  }

  std::optional<Expr> forRecord(Type row) const {
    checkStack();
    std::vector<std::pair<OVString, Expr>> updates;
    for (const RowListItem& field : rowToSortedList(row).items) {
      if (std::optional<Expr> mapper = forType(field.rowListEntryType))
        updates.emplace_back(field.rowListLabel.runLabel, *mapper);
    }
    if (updates.empty()) return std::nullopt;
    Ident name = derivation_.supply.freshIdent("o"_sym);
    Expr record = derivation_.variable(name);
    // Each mapper is applied to the old value of its label: `{ x :: a, y :: Int }` gives `\o -> o
    // { x = function o.x }`, which leaves y alone.
    for (auto& [label, update] : updates) update = App{update, Accessor{label, record}};
    return lambda(derivation_.span(), name, ObjectUpdate{record, updates});
  }

  const Derivation& derivation_;
  Symbol parameter_;
  Expr function_;
};

}  // namespace

Result<Derived> deriveFunctor(const Derivation& derivation) {
  const DataDeclaration* data = TRY(derivation.findDataDeclaration());
  SourceSpan span = data->ann.span;
  // Without a parameter there is nothing to map over, and `back` below needs a list that is not
  // empty.
  if (data->arguments.empty()) return fail(span, KindsDoNotUnify{functionKind({kindType}, kindType), kindType});
  Ident function = derivation.supply.freshIdent("f"_sym);
  Ident value = derivation.supply.freshIdent("m"_sym);
  Mapper mapper(derivation, data->arguments.back().first, derivation.variable(function));
  List<CaseAlternative> alternatives =
      TRY(traverse(data->constructors, [&](const auto& constructor) { return mapper.alternative(constructor); }));
  return Derived{{member(derivation.span(), "map"_sym, lambda(span, function, caseLambda(span, value, alternatives)))}};
}

}  // namespace orvanta::deriving
