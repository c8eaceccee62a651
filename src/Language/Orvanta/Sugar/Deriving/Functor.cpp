#include "Language/Orvanta/Prim.h"
#include "Language/Orvanta/Sugar/Deriving/Derivers.h"
#include "Language/Orvanta/TypeChecker/Shapes.h"

namespace orvanta::deriving {
namespace {

// Carries `function` to the places where a value holds the type's last parameter. A place that it does not know, such
// as the left of an arrow, is left as it is, for the type checker to reject.
class Mapper {
 public:
  Mapper(const Request& request, Symbol parameter, Expr function)
      : request_(request), parameter_(parameter), function_(function) {}

  Result<CaseAlternative> alternative(const DataConstructorDeclaration& constructor) const {
    List<Ident> fields = request_.freshFields("v"_sym, constructor);
    List<Type> types = TRY(request_.expandFieldTypes(constructor));
    std::vector<Expr> mapped;
    for (size_t i = 0; i < fields.size(); ++i) {
      Expr field = request_.variable(fields[i]);
      std::optional<Expr> mapper = forType(types[i]);
      mapped.push_back(mapper ? App{*mapper, field} : field);
    }
    Qualified<ProperName> name = request_.nameOf(constructor);
    return CaseAlternative{{request_.pattern(name, request_.binders(fields))},
                           unguarded(request_.construct(name, mapped))};
  }

 private:
  // The function that maps values of the type, unless they need none.
  std::optional<Expr> forType(Type type) const {
    if (std::optional<Type> row = asRecord(type)) return forRecord(*row);
    return type.match<std::optional<Expr>>(
        [&](const TypeVar& variable) { return variable.name == parameter_ ? std::optional(function_) : std::nullopt; },
        [&](const ConstrainedType& constrained) { return forType(constrained.body); },
        [&](const ForAll& quantifier) {
          return quantifier.name == parameter_ ? std::nullopt : forType(quantifier.body);
        },
        [&](const TypeApp& application) -> std::optional<Expr> {
          std::optional<Expr> inner = forType(application.argument);
          if (!inner) return std::nullopt;
          return App{request_.library(DataFunctor, "map"_sym), *inner};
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
    Ident name = request_.supply.freshIdent("o"_sym);
    Expr record = request_.variable(name);
    for (auto& [label, update] : updates) update = App{update, Accessor{label, record}};
    return lambda(request_.span(), name, ObjectUpdate{record, updates});
  }

  const Request& request_;
  Symbol parameter_;
  Expr function_;
};

}  // namespace

Result<Derived> deriveFunctor(const Request& request) {
  const DataDeclaration* data = TRY(request.findDataDeclaration());
  SourceSpan span = data->ann.span;
  if (data->arguments.empty()) return fail(span, KindsDoNotUnify{FunKind{NullSourceAnn, kindType, kindType}, kindType});
  Ident function = request.supply.freshIdent("f"_sym);
  Ident value = request.supply.freshIdent("m"_sym);
  Mapper mapper(request, data->arguments.back().first, request.variable(function));
  List<CaseAlternative> alternatives =
      TRY(traverse(data->constructors, [&](const auto& constructor) { return mapper.alternative(constructor); }));
  return Derived{{member(request.span(), "map"_sym, lambda(span, function, caseLambda(span, value, alternatives)))}};
}

}  // namespace orvanta::deriving
