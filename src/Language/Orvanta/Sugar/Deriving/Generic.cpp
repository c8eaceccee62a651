#include <ranges>

#include "Language/Orvanta/Sugar/Deriving/Derivers.h"

namespace orvanta::deriving {
namespace {

Qualified<ProperName> rep(Symbol name) { return {DataGenericRep, {name}}; }
Type repType(Symbol name, List<Type> arguments = {}) { return applyTypes(srcTypeConstructor(rep(name)), arguments); }

// A part of a representation in its three guises: its type, the pattern of `to` and the result of `from`.
struct Representation {
  Type type;
  Binder pattern;
  Expr value;
};

// Wraps the pattern and the value in a constructor of the representation.
Representation wrap(const Request& request, Symbol constructor, Type type, const Representation& inner) {
  return {type, request.pattern(rep(constructor), {inner.pattern}), request.construct(rep(constructor), {inner.value})};
}

Representation product(const Request& request, List<Ident> fields, List<Type> types) {
  if (fields.empty()) return {repType("NoArguments"_sym), NullBinder{}, request.construct(rep("NoArguments"_sym))};
  auto argument = [&](size_t i) {
    Representation field{types[i], VarBinder{request.span(), fields[i]}, request.variable(fields[i])};
    return wrap(request, "Argument"_sym, repType("Argument"_sym, {field.type}), field);
  };
  Representation rest = argument(fields.size() - 1);
  for (size_t i = fields.size() - 1; i-- > 0;) {
    Representation first = argument(i);
    rest = {repType("Product"_sym, {first.type, rest.type}),
            request.pattern(rep("Product"_sym), {first.pattern, rest.pattern}),
            request.construct(rep("Product"_sym), {first.value, rest.value})};
  }
  return rest;
}

// Selects one of `count` summands that nest to the right.
Representation inject(const Request& request, size_t index, size_t count, Representation summand) {
  if (index + 1 < count) summand = wrap(request, "Inl"_sym, summand.type, summand);
  for (size_t i = 0; i < index; ++i) summand = wrap(request, "Inr"_sym, summand.type, summand);
  return summand;
}

Type sumType(List<Type> summands) {
  if (summands.empty()) return repType("NoConstructors"_sym);
  Type rest = summands.back();
  for (Type summand : std::views::reverse(summands.take(summands.size() - 1)))
    rest = repType("Sum"_sym, {summand, rest});
  return rest;
}

}  // namespace

Result<Derived> deriveGeneric(const Request& request) {
  TRY(request.requireWildcardType());
  const DataDeclaration* data = TRY(request.findDataDeclaration());
  Ident parameter = request.supply.freshIdent("x"_sym);

  std::vector<Type> summands;
  std::vector<CaseAlternative> to;
  std::vector<CaseAlternative> from;
  for (const DataConstructorDeclaration& constructor : data->constructors) {
    List<Type> types = TRY(request.expandFieldTypes(constructor));
    List<Ident> fields = request.freshFields("arg"_sym, constructor);
    Representation arguments = product(request, fields, types);
    Type label = srcTypeLevelString(mkString(constructor.dataCtorName.runProperName));
    Representation whole =
        inject(request, summands.size(), data->constructors.size(),
               wrap(request, "Constructor"_sym, repType("Constructor"_sym, {label, arguments.type}), arguments));
    Qualified<ProperName> name = request.nameOf(constructor);
    List<Expr> values = fields.map([&](Ident field) { return request.variable(field); });
    summands.push_back(whole.type);
    to.push_back({{whole.pattern}, unguarded(request.construct(name, values))});
    from.push_back({{request.pattern(name, request.binders(fields))}, unguarded(whole.value)});
  }

  SourceSpan span = data->ann.span;
  auto conversion = [&](Symbol name, List<CaseAlternative> alternatives) {
    // No value of an empty type can arrive, so the conversion may as well call itself.
    if (alternatives.empty())
      alternatives = {
          {{NullBinder{}}, unguarded(App{request.library(DataGenericRep, name), localVar(span, parameter)})}};
    return member(span, name, caseLambda(span, parameter, alternatives));
  };
  return Derived{{conversion("to"_sym, to), conversion("from"_sym, from)},
                 replaceAllTypeVars(bindArguments(data->arguments, request.typeArguments), sumType(summands))};
}

}  // namespace orvanta::deriving
