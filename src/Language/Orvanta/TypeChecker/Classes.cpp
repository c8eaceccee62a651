// A covering set takes one position from each of a class's `sourceComponents`. So every covering set has a position
// with some property exactly when all the positions of some component have it, and the sets need not be listed.

#include "Language/Orvanta/TypeChecker/Classes.h"

#include <algorithm>

#include "Language/Orvanta/Errors.h"
#include "Language/Orvanta/TypeChecker/Synonyms.h"

namespace orvanta {
namespace {

// With the components {0, 1} and {2} the covering sets are {0, 2} and {1, 2}. A property of
// position 2 alone is in both, so the answer is true; a property of position 0 alone is missing
// from the second, so it is false. Without components the answer is false.
bool everyCoveringSetHas(const TypeClassData& typeClass, FunctionRef<bool(int64_t)> wanted) {
  return std::ranges::any_of(typeClass.sourceComponents,
                             [&](List<int64_t> component) { return std::ranges::all_of(component, wanted); });
}

Result<> ensureMemberUsable(const Environment& environment, const TypeClassData& typeClass, Ident member, Type type) {
  // Synonyms are expanded first, so a variable counts only if it is still free in the expanded
  // type.
  std::vector<Symbol> mentioned = freeTypeVariables(TRY(replaceAllTypeSynonyms(environment, type)));
  auto nameAt = [&](int64_t position) { return typeClass.arguments[position].first; };
  auto isUnmentioned = [&](int64_t position) { return std::ranges::count(mentioned, nameAt(position)) == 0; };
  // The member is usable as soon as one covering set has all its variables mentioned, which is the
  // opposite of every set having an unmentioned one.
  if (!everyCoveringSetHas(typeClass, isUnmentioned)) return {};

  std::vector<List<Symbol>> undetermined;
  for (const std::vector<int64_t>& set : coveringSets(typeClass)) {
    List<Symbol> names = List<int64_t>(set).filter(isUnmentioned).map(nameAt);
    // Different sets can lack the same variables, and each such list is reported once. The sets
    // are listed only here, for the error.
    if (std::ranges::count(undetermined, names) == 0) undetermined.push_back(names);
  }
  return fail(UnusableDeclaration{member, undetermined});
}

Result<> checkInstanceArgument(const Environment& environment, bool rowsAllowed, Type type) {
  if (const auto* constructor = type.as<TypeConstructor>();
      constructor != nullptr && environment.findSynonym(constructor->name) != nullptr)
    return fail(TypeSynonymInstance{});
  // Rows are accepted only in arguments that the class determines from others. The flag goes down
  // unchanged, so a row nested in any other argument is refused as well.
  if (!type.is<TypeVar, TypeLevelString, TypeConstructor, TypeApp>() && !(rowsAllowed && type.is<REmpty, RCons>()))
    return fail(InvalidInstanceHead{type});
  Result<> outcome;
  forEachChild(type, [&](Type child) {
    // The walk over the children cannot be stopped, so the first failure is kept and the remaining
    // children are skipped.
    if (outcome) outcome = checkInstanceArgument(environment, rowsAllowed, child);
  });
  return outcome;
}

Result<> checkInstanceHead(const Environment& environment, const TypeClassData& typeClass,
                           const TypeInstanceDeclaration& instance) {
  int64_t arity = std::ssize(typeClass.arguments);
  // The arity comes first because the loop below, and the later checks on the instance, index its
  // types by the positions of the class.
  if (std::ssize(instance.types) != arity)
    return fail(ClassInstanceArityMismatch{instance.name, instance.className, arity, std::ssize(instance.types)});
  for (int64_t i = 0; i < arity; ++i)
    TRY(checkInstanceArgument(environment, typeClass.determinedArguments.contains(i), instance.types[i]));
  return {};
}

// The modules in which the solver is sure to look when it needs the instance, ascending.
List<ModuleName> findNonOrphanModules(const TypeClassData& typeClass, const TypeInstanceDeclaration& instance) {
  std::vector<ModuleName> modules{instance.className.module.value()};
  for (Type type : instance.types) {
    std::optional<ModuleName> home = homeModuleOfType(type);
    if (!home || std::ranges::count(modules, *home) != 0) continue;
    // For types from the modules M and N, the components {0} and {1} make both modules count,
    // since every covering set has both positions. With the single component {0, 1} neither
    // counts, because each set has only one of the positions.
    if (everyCoveringSetHas(typeClass, [&](int64_t i) { return homeModuleOfType(instance.types[i]) == home; }))
      modules.push_back(*home);
  }
  std::ranges::sort(modules);
  return modules;
}

// For types that have passed as heads, outside the positions where rows may stand.
bool headsNeverUnify(Type a, Type b) {
  checkStack();
  // A variable can become any type, so this must come before the comparison of shapes, which would
  // call it different from a constructor.
  if (a.is<TypeVar>() || b.is<TypeVar>()) return false;
  const auto* left = a.as<TypeApp>();
  const auto* right = b.as<TypeApp>();
  if (left == nullptr || right == nullptr) return a != b;
  // One part that differs is enough. Each variable is looked at by itself, so `P a a` and `P Int
  // String` are not told apart.
  return headsNeverUnify(left->function, right->function) || headsNeverUnify(left->argument, right->argument);
}

Result<> checkInstanceOverlap(const Environment& environment, const TypeClassData& typeClass,
                              const NamedDictionaryInScope& instance, List<ModuleName> homes) {
  List<Type> types = instance.tcdInstanceTypes;
  for (ModuleName home : homes) {
    const InstanceTable* others = environment.findInstances(home, instance.tcdClassName);
    if (others == nullptr) continue;
    std::vector<Qualified<Ident>> overlapping;
    others->forEachPossible(typeClass, types, [&](const NamedDictionaryInScope& other) {
      auto separates = [&](int64_t i) { return headsNeverUnify(types[i], other.tcdInstanceTypes[i]); };
      // Instances of one chain may overlap. Others must be separated within every covering set: if
      // either of two positions can pick the instance alone, a difference in just one of them is
      // not enough.
      if (!inOneChain(other, instance) && !everyCoveringSetHas(typeClass, separates))
        overlapping.push_back(other.tcdValue);
    });
    // The smallest name is reported, so the error does not depend on the order in which the table
    // yields its instances.
    if (!overlapping.empty())
      return fail(
          OverlappingInstances{instance.tcdClassName, types, {std::ranges::min(overlapping), instance.tcdValue}});
  }
  return {};
}

// The clauses of one member must be adjacent.
Result<> checkInstanceMembers(const ExplicitInstance& body) {
  std::vector<Ident> names;
  for (Declaration member : body.members) {
    Ident name = member.get<ValueDeclaration>().valdeclIdent;
    // Comparing with the last name folds adjacent clauses into one entry. `f f g` gives f, g and
    // passes, while `f g f` keeps two entries for f, which sorting then brings together.
    if (names.empty() || names.back() != name) names.push_back(name);
  }
  std::ranges::sort(names);
  auto repeated = std::ranges::adjacent_find(names);
  if (repeated != names.end()) return fail(DuplicateValueDeclaration{*repeated});
  return {};
}

}  // namespace

Result<> checkTypeClassDeclaration(Environment& environment, const TypeClassDeclaration& declaration) {
  if (environment.own().typeClasses.contains(declaration.name))
    return fail(DuplicateTypeClass{declaration.name, declaration.ann.span});
  auto isEmpty = [&](const Constraint& superclass) {
    return environment.classData(superclass.constraintClass).isEmpty;
  };
  TypeClassData typeClass = declaredClassData(
      declaration, declaration.members.empty() && std::ranges::all_of(declaration.superclasses, isEmpty));
  // Every member is checked before the class is added, so a class that fails leaves the
  // environment as it was.
  for (const auto& [member, type] : typeClass.members) TRY(ensureMemberUsable(environment, typeClass, member, type));
  environment.own().typeClasses.emplace(declaration.name, typeClass);
  return {};
}

Result<> checkInstanceDeclaration(Environment& environment, const TypeInstanceDeclaration& instance) {
  const TypeClassData& typeClass = environment.classData(instance.className);
  TRY(checkInstanceHead(environment, typeClass, instance));
  List<ModuleName> homes = findNonOrphanModules(typeClass, instance);
  if (!homes.contains(environment.module()))
    return fail(OrphanInstance{instance.name, instance.className, homes, instance.types});

  auto qualify = [&](Ident name) { return qualified(environment.module(), name); };
  // The dependencies stay empty until the constraints have been expanded below; the overlap check
  // uses only the types, the names and the chain.
  NamedDictionaryInScope dictionary{instance.chain.map(qualify),
                                    instance.chainIndex,
                                    qualify(instance.name),
                                    {},
                                    instance.className,
                                    instance.types,
                                    std::nullopt};
  TRY(checkInstanceOverlap(environment, typeClass, dictionary, homes));
  if (const auto* body = instance.body.as<ExplicitInstance>()) TRY(checkInstanceMembers(*body));
  dictionary.tcdDependencies = TRY(traverse(instance.constraints, [&](Constraint constraint) -> Result<Constraint> {
    constraint.constraintArgs =
        TRY(traverse(constraint.constraintArgs, [&](Type type) { return replaceAllTypeSynonyms(environment, type); }));
    return constraint;
  }));
  // Added last, so the instance is not compared with itself and a failed one is never found by the
  // solver.
  environment.own().addInstance(dictionary);
  return {};
}

}  // namespace orvanta
