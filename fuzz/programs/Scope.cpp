/*
 * Works out what a point of a program can name, build and resolve. Entries are prepended to the
 * chains, so a search meets the innermost first. A type can be produced if it has a witness or if
 * its arguments can be produced in turn; a function type instead needs a producible result once
 * its parameters are witnesses.
 */
#include "Scope.h"

#include <set>

namespace programs {

void Scope::assume(Constraint constraint) {
  // The scheme has no variables, so this instance matches that one type only. Superclasses are
  // added as instances of their own because `satisfies` never looks at them.
  instances = instances.prepend({constraint.className, {constraint.type}});
  const Class& declared = *std::ranges::find(classes, constraint.className, &Class::name);
  if (declared.superclass) assume({*declared.superclass, constraint.type});
}

void Scope::requireQualifier(List<Symbol> names) {
  std::vector<Binding> all(bindings.begin(), bindings.end());
  for (Binding& binding : all) binding.reference.qualified |= names.contains(binding.reference.name.text);
  bindings = Chain<Binding>::copyOf(all);
}

std::vector<Binding> Scope::visible() const {
  std::vector<Binding> found;
  std::set<Symbol> taken;
  for (Binding binding : bindings) {
    Reference& reference = binding.reference;
    bool isImported = !reference.name.module.empty() && reference.name.module != module;
    // The insertion runs only for plain names, so qualified and aliased bindings neither hide
    // others nor get hidden. A hidden local is dropped, while a hidden import stays reachable
    // through its module.
    bool isShadowed = !reference.qualified && !reference.alias && !taken.insert(reference.name.text).second;
    if (isShadowed) {
      if (!isImported) continue;
      reference.qualified = true;
    }
    if (binding.usable) found.push_back(binding);
  }
  return found;
}

std::vector<Binding> Scope::operators() const {
  std::vector<Binding> found = visible();
  std::erase_if(found, [](const Binding& binding) { return !binding.reference.alias; });
  return found;
}

const Binding* Scope::witnessOf(Type type) const {
  auto found = std::ranges::find(witnesses, type, [](const Binding& witness) { return witness.scheme.type; });
  return found == witnesses.end() ? nullptr : &*found;
}

bool Scope::canConstruct(Type type) const {
  if (type.isFunction()) return mostParameters(type) > 0;
  return !type.isVariable() && std::ranges::all_of(type.arguments, [&](Type part) { return canProduce(part); });
}

size_t Scope::mostParameters(Type type) const {
  if (!type.isFunction()) return 0;
  Scope inside = *this;
  inside.addWitness({}, type.arguments[0]);
  Type result = type.arguments[1];
  // Prefers the longest parameter list. With a witness of `t1 -> t2` alone, `Integer -> t1 -> t2`
  // gets 0 from the inner call, yet its result is producible, so the answer is 1.
  if (size_t more = inside.mostParameters(result); more > 0) return 1 + more;
  return inside.canProduce(result) ? 1 : 0;
}

bool Scope::satisfies(Constraint constraint) const {
  return std::ranges::any_of(instances, [&](const Instance& instance) {
    Substitution chosen;
    auto holds = [&](const Constraint& needed) {
      return satisfies({needed.className, substitute(chosen, needed.type)});
    };
    // The match must come before the context, since it fills `chosen`: a head `List t1` asked for
    // `List Integer` makes `holds` check `Integer`.
    return instance.className == constraint.className &&
           matchType(instance.head.type, constraint.type, instance.head.variables, chosen) &&
           std::ranges::all_of(instance.head.context, holds);
  });
}

List<Constructor> Scope::constructorsOf(Type type) const {
  auto data = std::ranges::find(dataTypes, type.name, [](const DataType& one) { return one.type.name; });
  if (data == dataTypes.end()) return {};
  Substitution arguments = substitutionOf(data->type.arguments, type.arguments);
  return data->constructors.map([&](Constructor constructor) {
    constructor.fields = constructor.fields.map([&](Type field) { return substitute(arguments, field); });
    return constructor;
  });
}

bool Scope::holdsFunctions(Type type) const {
  List<Type> parts = type.arguments;
  for (const Constructor& constructor : constructorsOf(type)) parts = concat(parts, constructor.fields);
  // Skipping parts equal to the type itself ends the recursion for a type whose constructor
  // contains it directly.
  return type.isFunction() ||
         std::ranges::any_of(parts, [&](Type part) { return part != type && holdsFunctions(part); });
}

}  // namespace programs
