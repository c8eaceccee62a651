// The two ways of deriving for a newtype: the class Newtype, and any class that the wrapped type is in.

#include <algorithm>
#include <ranges>

#include "Language/Orvanta/Constants.h"
#include "Language/Orvanta/Sugar/Deriving/Derivers.h"

namespace orvanta::deriving {
namespace {

bool isVariable(Type type, Symbol name) { return type.is<TypeVar>() && type.get<TypeVar>().name == name; }

// The type without the parameters as its last arguments, unless that leaves a use of one of them.
std::optional<Type> stripTrailingTypeVars(List<TypeArgument> parameters, Type type) {
  // Parameters are matched from the last one backwards, each against the outermost argument that
  // is left. With parameters s and a, `State s a` loses a, then s, and leaves `State`. With no
  // parameters the type is returned whole.
  for (const auto& [name, kind] : std::views::reverse(parameters)) {
    const auto* application = type.as<TypeApp>();
    if (application == nullptr || !isVariable(application->argument, name)) return std::nullopt;
    type = application->function;
  }
  // In `Tuple a a` only the final a is removed. The other would be left without a binder, so the
  // type is refused.
  for (Symbol name : freeTypeVariables(type)) {
    if (std::ranges::count(parameters, name, &TypeArgument::first) != 0) return std::nullopt;
  }
  return type;
}

// Whether the last type alone picks the superclass's instance, so that looking for one by that type settles it.
bool isVerifiable(List<TypeArgument> parameters, const Constraint& superclass,
                  List<FunctionalDependency> dependencies) {
  auto isDetermined = [&](Type argument) {
    return std::ranges::any_of(dependencies, [&](const FunctionalDependency& dependency) {
      return dependency.fdDeterminers == List<int64_t>{std::ssize(parameters) - 1} &&
             std::ranges::any_of(dependency.fdDetermined, [&](size_t position) {
               return position < parameters.size() && isVariable(argument, parameters[position].first);
             });
    });
  };
  List<Type> arguments = superclass.constraintArgs;
  // The superclass must end in the class's last parameter, the one that stands for the newtype. If
  // that is its sole argument, the second condition holds trivially. The caller has made sure that
  // neither list is empty.
  return isVariable(arguments.back(), parameters.back().first) &&
         std::ranges::all_of(arguments.take(arguments.size() - 1), isDetermined);
}

// Only adds warnings and never makes the deriving fail. A class that cannot be found is passed
// over.
void verifySuperclasses(Warnings& warnings, const Derivation& derivation) {
  const TypeInstanceDeclaration& instance = derivation.instance;
  const TypeClassData* typeClass = derivation.module.findClass(instance.className);
  if (typeClass == nullptr || typeClass->arguments.empty()) return;
  auto mentionsLastParameter = [&](Type argument) {
    return std::ranges::count(usedTypeVariables(argument), typeClass->arguments.back().first) != 0;
  };
  // Empty if the newtype is applied to something other than variables, in which case no missing
  // instance is reported below.
  std::optional<Qualified<ProperName>> newtype = lastTypeConstructorName(instance.types);
  for (const Constraint& superclass : typeClass->superclasses) {
    const Qualified<ProperName>& name = superclass.constraintClass;
    // Built-in classes are solved without instances.
    if (constants::isPrimModule(name.module.value())) continue;
    const TypeClassData* data = derivation.module.findClass(name);
    // A superclass that does not mention the last parameter says nothing about the newtype: in
    // `class (Monoid w, Monad m) <= Writer w m`, the constraint on w is skipped. A superclass
    // without arguments is skipped here too, as isVerifiable relies on there being a last one.
    if (data == nullptr || std::ranges::none_of(superclass.constraintArgs, mentionsLastParameter)) continue;
    if (!isVerifiable(typeClass->arguments, superclass, data->dependencies))
      warnings.add(derivation.span(), UnverifiableSuperclassInstance{name, instance.className, instance.types});
    else if (newtype && !derivation.module.hasInstance(name, *newtype))
      warnings.add(derivation.span(), MissingNewtypeSuperclassInstance{name, instance.className, instance.types});
  }
}

// Takes the first field of the first constructor, so callers must have checked hasNewtypeShape
// before.
Result<Type> wrappedType(const Derivation& derivation, const DataDeclaration& newtype) {
  return TRY(derivation.expandFieldTypes(newtype.constructors.front())).front();
}

}  // namespace

Result<Derived> deriveNewtype(const Derivation& derivation) {
  TRY(derivation.requireWildcardType());
  const DataDeclaration* data = TRY(derivation.findDataDeclaration());
  SourceSpan span = data->ann.span;
  // A `data` type gets its own error, whatever its shape. The shape is tested next, since the code
  // below takes the first constructor and its field for granted.
  if (data->declType == DataDeclType::Data) return fail(span, CannotDeriveNewtypeForData{data->name});
  if (!hasNewtypeShape(*data)) return fail(InvalidNewtype{data->name});
  Ident whole = derivation.supply.freshIdent("n"_sym);
  Ident field = derivation.supply.freshIdent("a"_sym);
  Type wrapped = TRY(wrappedType(derivation, *data));

  Qualified<ProperName> constructor = derivation.nameOf(data->constructors.front());
  Binder pattern = ConstructorBinder{span, constructor, {VarBinder{span, field}}};
  Expr unwrap = caseLambda(span, whole, pattern, localVar(span, field));
  // The constructor itself serves as `wrap`. The wrapped type is written with the declaration's
  // parameters, so these are replaced by the instance's arguments.
  return Derived{{member(span, "wrap"_sym, Constructor{span, constructor}), member(span, "unwrap"_sym, unwrap)},
                 replaceAllTypeVars(bindArguments(data->arguments, derivation.typeArguments), wrapped)};
}

Result<Expr> newtypeInstanceDictionary(Warnings& warnings, const Derivation& derivation) {
  const TypeInstanceDeclaration& instance = derivation.instance;
  // Comes before the checks that can fail, so the warnings are recorded even if the deriving is
  // then rejected.
  verifySuperclasses(warnings, derivation);
  const DataDeclaration* data = TRY(derivation.findDataDeclaration());
  std::optional<Type> stripped;
  // Only the parameters that the instance leaves open are stripped. For `newtype N s a = N (State
  // s a)` and an instance for `N s`, s is dropped from the list, a is stripped, and `State s`
  // remains. The shape is tested first because wrappedType depends on it.
  if (data->declType == DataDeclType::Newtype && hasNewtypeShape(*data))
    stripped = stripTrailingTypeVars(data->arguments.drop(derivation.typeArguments.size()),
                                     TRY(wrappedType(derivation, *data)));
  if (!stripped) return fail(derivation.span(), InvalidNewtypeInstance{instance.className, instance.types});

  Type wrapped = replaceAllTypeVars(bindArguments(data->arguments, derivation.typeArguments), *stripped);
  // The newtype, as the last type, gives way to the wrapped type, and the types before it are
  // kept: an instance `C x (N s)` uses the dictionary of `C x (State s)`.
  return DeferredDictionary{instance.className, concat(instance.types.take(instance.types.size() - 1), {wrapped})};
}

}  // namespace orvanta::deriving
