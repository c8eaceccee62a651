/*
 * Derives the conversions `to` and `from` between a type and its generic representation, and
 * computes the representation type that replaces the instance's wildcard. For each constructor,
 * the fields are combined by product, labelled with the constructor's name and placed among the
 * summands by inject. Type, pattern and value are built side by side in a Representation, so that
 * the two conversions mirror each other. At the end, sumType joins the summand types in the same
 * nesting that inject assumes.
 */
#include <ranges>

#include "Language/Orvanta/Sugar/Deriving/Derivers.h"

namespace orvanta::deriving {
namespace {

Qualified<ProperName> rep(Symbol name) { return {DataGenericRep, {name}}; }
Type repType(Symbol name, List<Type> arguments = {}) { return applyTypes(rep(name), arguments); }

// A part of a representation in its three guises: its type, the pattern of `to` and the result of `from`.
struct Representation {
  // All three must describe the same shape, so a step that changes one has to change the others to
  // match.
  Type type;
  Binder pattern;
  Expr value;
};

// Wraps the pattern and the value in a constructor of the representation.
Representation wrap(const Derivation& derivation, Symbol constructor, Type type, const Representation& inner) {
  return {type, derivation.pattern(rep(constructor), {inner.pattern}),
          derivation.construct(rep(constructor), {inner.value})};
}

// Nests the fields to the right: three fields of types A, B and C give `Product (Argument A)
// (Product (Argument B) (Argument C))`. A single field is just an `Argument`, without a `Product`.
Representation product(const Derivation& derivation, List<Ident> fields, List<Type> types) {
  if (fields.empty()) return {repType("NoArguments"_sym), NullBinder{}, derivation.construct(rep("NoArguments"_sym))};
  auto argument = [&](size_t i) {
    Representation field{types[i], VarBinder{derivation.span(), fields[i]}, derivation.variable(fields[i])};
    return wrap(derivation, "Argument"_sym, repType("Argument"_sym, {field.type}), field);
  };
  Representation rest = argument(fields.size() - 1);
  // Starts at the last field but one, since `rest` already holds the last, and ends after index 0.
  for (size_t i = fields.size() - 1; i-- > 0;) {
    Representation first = argument(i);
    rest = {repType("Product"_sym, {first.type, rest.type}),
            derivation.pattern(rep("Product"_sym), {first.pattern, rest.pattern}),
            derivation.construct(rep("Product"_sym), {first.value, rest.value})};
  }
  return rest;
}

// Selects one of `count` summands that nest to the right.
Representation inject(const Derivation& derivation, size_t index, size_t count, Representation summand) {
  // The last summand has no `Inl`, as nothing follows it. Of three summands, index 0 becomes `Inl
  // s`, index 1 `Inr (Inl s)` and index 2 `Inr (Inr s)`; a sole summand stays bare. The type
  // remains that of the summand, because sumType builds the whole sum.
  if (index + 1 < count) summand = wrap(derivation, "Inl"_sym, summand.type, summand);
  for (size_t i = 0; i < index; ++i) summand = wrap(derivation, "Inr"_sym, summand.type, summand);
  return summand;
}

Type sumType(List<Type> summands) {
  if (summands.empty()) return repType("NoConstructors"_sym);
  Type rest = summands.back();
  // Folds from the right, so A, B and C give `Sum A (Sum B C)`. The nesting must agree with the
  // order in which inject applies `Inl` and `Inr`.
  for (Type summand : std::views::reverse(summands.take(summands.size() - 1)))
    rest = repType("Sum"_sym, {summand, rest});
  return rest;
}

}  // namespace

Result<Derived> deriveGeneric(const Derivation& derivation) {
  TRY(derivation.requireWildcardType());
  const DataDeclaration* data = TRY(derivation.findDataDeclaration());
  Ident parameter = derivation.supply.freshIdent("x"_sym);

  std::vector<Type> summands;
  std::vector<CaseAlternative> to;
  std::vector<CaseAlternative> from;
  for (const DataConstructorDeclaration& constructor : data->constructors) {
    List<Type> types = TRY(derivation.expandFieldTypes(constructor));
    List<Ident> fields = derivation.freshFields("arg"_sym, constructor);
    Representation arguments = product(derivation, fields, types);
    Type label = srcTypeLevelString(mkString(constructor.dataCtorName.runProperName));
    // The number of summands so far is this constructor's index, so its own type may be added only
    // afterwards.
    Representation whole =
        inject(derivation, summands.size(), data->constructors.size(),
               wrap(derivation, "Constructor"_sym, repType("Constructor"_sym, {label, arguments.type}), arguments));
    Qualified<ProperName> name = derivation.nameOf(constructor);
    List<Expr> values = fields.map([&](Ident field) { return derivation.variable(field); });
    summands.push_back(whole.type);
    to.push_back({{whole.pattern}, unguarded(derivation.construct(name, values))});
    from.push_back({{derivation.pattern(name, derivation.binders(fields))}, unguarded(whole.value)});
  }

  SourceSpan span = data->ann.span;
  auto conversion = [&](Symbol name, List<CaseAlternative> alternatives) {
    // No value of an empty type can arrive, so the conversion may as well call itself.
    if (alternatives.empty())
      alternatives = {
          {{NullBinder{}}, unguarded(App{derivation.library(DataGenericRep, name), localVar(span, parameter)})}};
    return member(span, name, caseLambda(span, parameter, alternatives));
  };
  // The field types are written with the declaration's parameters, which are replaced here by what
  // the instance applies the type to.
  return Derived{{conversion("to"_sym, to), conversion("from"_sym, from)},
                 replaceAllTypeVars(bindArguments(data->arguments, derivation.typeArguments), sumType(summands))};
}

}  // namespace orvanta::deriving
