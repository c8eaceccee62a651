/*
 * Replaces the bodies of derived instances, one declaration at a time and in place. Both kinds of
 * instance first resolve their target type to a constructor of this module, collected with its
 * arguments in a `Derivation`. An ordinary derived instance then looks up its class in a table and
 * runs the deriver found there, while a newtype instance receives a dictionary expression.
 */
#include "Language/Orvanta/Sugar/Deriving.h"

#include <algorithm>
#include <array>

#include "Language/Orvanta/Sugar/Deriving/Derivers.h"

namespace orvanta {
namespace {

using namespace deriving;

struct DerivableClass {
  Qualified<ProperName> name;
  // The number of types the instance head must have.
  int64_t arity;
  Result<Derived> (*derive)(const Derivation&);
};

const std::array derivableClasses{
    DerivableClass{{DataEq, {"Eq"_sym}}, 1, deriveEq},
    DerivableClass{{DataEq, {"Eq1"_sym}}, 1, deriveEq1},
    DerivableClass{{DataOrd, {"Ord"_sym}}, 1, deriveOrd},
    DerivableClass{{DataOrd, {"Ord1"_sym}}, 1, deriveOrd1},
    DerivableClass{{DataFunctor, {"Functor"_sym}}, 1, deriveFunctor},
    DerivableClass{{DataNewtype, {"Newtype"_sym}}, 2, deriveNewtype},
    DerivableClass{{DataGenericRep, {"Generic"_sym}}, 2, deriveGeneric},
};

// Holds only until the body is replaced.
bool isDerived(Declaration declaration) {
  const auto* instance = declaration.as<TypeInstanceDeclaration>();
  return instance != nullptr && instance->body.is<DerivedInstance, NewtypeInstance>();
}

// `target` is the one among the instance's types for which it is derived.
Result<Derivation> makeDerivation(Supply& supply, ModuleContext& module, const TypeInstanceDeclaration& instance,
                                  Type target) {
  std::vector<Type> arguments;
  Type head = target;
  // `T a b` is nested as `(T a) b`, so the walk collects b, then a, and the reversal restores the
  // written order.
  for (; head.is<TypeApp>(); head = head.get<TypeApp>().function) arguments.push_back(head.get<TypeApp>().argument);
  std::ranges::reverse(arguments);
  const auto* constructor = head.as<TypeConstructor>();
  // The derivation keeps only the unqualified name and looks it up in this module, so a type from
  // elsewhere has to be refused here.
  if (constructor == nullptr || constructor->name.module != module.name())
    return fail(instance.ann.span, ExpectedTypeConstructor{instance.className, instance.types, target});
  return Derivation{supply, module, instance, constructor->name.name, arguments};
}

Result<Declaration> deriveMembers(Supply& supply, ModuleContext& module, TypeInstanceDeclaration instance) {
  auto derivable = std::ranges::find(derivableClasses, instance.className, &DerivableClass::name);
  if (derivable == derivableClasses.end())
    return fail(instance.ann.span, CannotDerive{instance.className, instance.types});
  // Ensures that `types.front()` below exists, and that derivers of two-parameter classes may read
  // the second type.
  if (std::ssize(instance.types) != derivable->arity)
    return fail(instance.ann.span, InvalidDerivedInstance{instance.className, instance.types, derivable->arity});

  Derivation derivation = TRY(makeDerivation(supply, module, instance, instance.types.front()));
  Derived derived = TRY(derivable->derive(derivation));
  instance.body = ExplicitInstance{derived.members};
  // A deriver may work out the second type itself. It then takes the place of the one written in
  // the instance, after the deriver has seen the original.
  if (derived.secondType) instance.types = {instance.types.front(), *derived.secondType};
  return instance;
}

Result<Declaration> borrowDictionary(Supply& supply, Warnings& warnings, ModuleContext& module,
                                     TypeInstanceDeclaration instance) {
  // The target is the last type here, not the first, so there must be at least one.
  if (instance.types.empty()) return fail(instance.ann.span, InvalidNewtypeInstance{instance.className, {}});
  Derivation derivation = TRY(makeDerivation(supply, module, instance, instance.types.back()));
  instance.body = NewtypeInstanceWithDictionary{TRY(newtypeInstanceDictionary(warnings, derivation))};
  return instance;
}

}  // namespace

Result<Module> deriveInstances(Supply& supply, Warnings& warnings, const Dependencies& dependencies, Module module) {
  // A module without derived instances comes back unchanged, before any context is built.
  // Otherwise one context serves all its instances.
  if (std::ranges::none_of(module.declarations, isDerived)) return module;
  ModuleContext context(dependencies, module);
  module.declarations = TRY(traverse(module.declarations, [&](Declaration declaration) -> Result<Declaration> {
    if (!isDerived(declaration)) return declaration;
    const auto& instance = declaration.get<TypeInstanceDeclaration>();
    return instance.body.is<DerivedInstance>() ? deriveMembers(supply, context, instance)
                                               : borrowDictionary(supply, warnings, context, instance);
  }));
  return module;
}

}  // namespace orvanta
