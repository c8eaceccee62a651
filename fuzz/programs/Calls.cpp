// References to what is in scope, with as many arguments as it takes to arrive at a type.

#include "Generator.h"

namespace programs {
namespace {

// The compiler must be able to tell each instance from the text, and the types of most variables are only inferred.
// This annotates an argument where that settles a constraint, and says whether all are settled.
bool settleConstraints(const Scheme& scheme, const Substitution& chosen, std::vector<Expr>& arguments) {
  List<Type> parameters = parametersOf(scheme.type).take(arguments.size());
  return std::ranges::all_of(scheme.context, [&](const Constraint& constraint) {
    Expr* candidate = nullptr;
    for (size_t i = 0; i < parameters.size(); ++i) {
      if (parameters[i] != constraint.type) continue;
      if (arguments[i].is<Literal, Typed>()) return true;
      candidate = &arguments[i];
    }
    if (candidate != nullptr) *candidate = Typed{*candidate, substitute(chosen, constraint.type)};
    return candidate != nullptr;
  });
}

}  // namespace

// With a size of 0 it passes no arguments.
std::optional<Expr> Generator::call(std::vector<Binding> candidates, Type goal, size_t size) {
  while (!candidates.empty()) {
    // What was bound last is tried first, more often than not.
    auto next = candidates.begin() + static_cast<std::ptrdiff_t>(random_.below(random_.between(1, candidates.size())));
    Binding binding = *next;
    candidates.erase(next);

    const Scheme& scheme = binding.scheme;
    // The library's functions fit almost any goal, and would crowd out the program's own.
    if (binding.reference.name.module == "Prelude"_sym && !binding.reference.alias && random_.percent(70)) continue;
    for (size_t count = size == 0 ? 1 : parametersOf(scheme.type).size() + 1; count-- > 0;) {
      Type result = resultAfter(scheme.type, count);
      if (size > 2 && count == 0 && !binding.fuel && random_.percent(60)) continue;
      Substitution chosen;
      if (matchType(result, goal, scheme.variables, chosen) && instantiate(scheme, count, chosen))
        return callOf(binding, count, chosen, size);
    }
  }
  return std::nullopt;
}

// Chooses the variables that are still open, and says whether the call can then be made.
bool Generator::instantiate(const Scheme& scheme, size_t argumentCount, Substitution& chosen) {
  auto meetsContext = [&](Type variable) {
    return std::ranges::all_of(scheme.context, [&](const Constraint& constraint) {
      return constraint.type != variable || scope_.satisfies({constraint.className, chosen.at(variable.name)});
    });
  };
  for (Type variable : scheme.variables) {
    for (int triesLeft = chosen.contains(variable.name) ? 0 : 8; triesLeft > 0; --triesLeft) {
      chosen[variable.name] = type();
      if (meetsContext(variable)) break;
    }
    if (!meetsContext(variable)) return false;
  }
  return std::ranges::all_of(parametersOf(scheme.type).take(argumentCount),
                             [&](Type parameter) { return scope_.canProduce(substitute(chosen, parameter)); });
}

Expr Generator::callOf(const Binding& binding, size_t argumentCount, const Substitution& chosen, size_t size) {
  Reference reference = binding.reference;
  reference.typeArguments = binding.scheme.variables.map([&](Type variable) { return chosen.at(variable.name); });
  if (!reference.name.module.empty() && reference.name.module != scope_.module && random_.percent(15))
    reference.qualified = true;

  Type type = substitute(chosen, binding.scheme.type);
  std::vector<Expr> arguments = expressions(parametersOf(type).take(argumentCount), size).toVector();
  Expr function = reference;
  if (binding.fuel) function = Apply{function, {*binding.fuel}};
  if (!settleConstraints(binding.scheme, chosen, arguments)) function = Typed{function, type};
  if (arguments.empty()) return function;
  bool infix = function.is<Reference>() && arguments.size() == 2 && random_.percent(reference.alias ? 90 : 20);
  return Apply{function, arguments, infix};
}

}  // namespace programs
