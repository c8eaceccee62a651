#pragma once

#include "Language/Orvanta/Types.h"
#include "Support/Integer.h"

namespace orvanta {

/// Both sides hold positions among the class's arguments.
struct FunctionalDependency {
  List<int64_t> fdDeterminers;
  List<int64_t> fdDetermined;
  DESCRIBE(FunctionalDependency, fdDeterminers, fdDetermined);
};

/// Whether the position is on the right of any of the dependencies.
inline bool anyDetermines(List<FunctionalDependency> dependencies, int64_t position) {
  return std::ranges::any_of(dependencies,
                             [&](const auto& dependency) { return dependency.fdDetermined.contains(position); });
}

/// What is known of a class. It is built by `makeTypeClassData`.
struct TypeClassData {
  List<TypeArgument> arguments;
  List<std::pair<Ident, Type>> members;
  List<Constraint> superclasses;
  List<FunctionalDependency> dependencies;
  /// The positions that the dependencies determine, ascending.
  List<int64_t> determinedArguments;
  /// The groups of positions that determine one another and that nothing else determines. A covering set takes one
  /// position from each group.
  List<List<int64_t>> sourceComponents;
  /// Neither the class nor any superclass has a member.
  bool isEmpty;
  DESCRIBE(TypeClassData, arguments, members, superclasses, dependencies, determinedArguments, sourceComponents,
           isEmpty);
};

/// Each determiner of a dependency counts as determining on its own.
TypeClassData makeTypeClassData(List<TypeArgument> arguments, List<std::pair<Ident, Type>> members,
                                List<Constraint> superclasses, List<FunctionalDependency> dependencies, bool isEmpty);

/// The sets of positions that, once known, determine all arguments; each ascending, and all in lexicographic order.
/// There can be exponentially many, so a question about them is best put to `sourceComponents`.
std::vector<std::vector<int64_t>> coveringSets(const TypeClassData& typeClass);

/// The field of a dictionary that leads to the superclass at `position` of its class: `Eq0`, `Show1`.
Symbol superclassName(const Qualified<ProperName>& superclass, int64_t position);
/// Those fields for all the superclasses of a class, in order.
List<Symbol> superClassDictionaryNames(List<Constraint> superclasses);

/// A dictionary that the solver can choose: an instance, a given constraint, or a superclass of one.
template <class Value>
struct TypeClassDictionaryInScope {
  /// The instances of the chain that this one is part of, and its place there. Empty and 0 for all but instances.
  List<Qualified<Ident>> tcdChain;
  Integer tcdIndex;
  Value tcdValue;
  /// The superclass steps from `tcdValue` to this dictionary, the last step first: the superclass and its position.
  List<std::pair<Qualified<ProperName>, int64_t>> tcdPath;
  Qualified<ProperName> tcdClassName;
  List<Type> tcdInstanceTypes;
  /// What must be solved too when this is chosen. Present, even if empty, for every instance.
  std::optional<List<Constraint>> tcdDependencies;
  DESCRIBE(TypeClassDictionaryInScope, tcdChain, tcdIndex, tcdValue, tcdPath, tcdClassName, tcdInstanceTypes,
           tcdDependencies);
};

using NamedDictionaryInScope = TypeClassDictionaryInScope<Qualified<Ident>>;

/// Instances have unique names, so the first name of a chain tells it from all others.
inline bool inOneChain(const NamedDictionaryInScope& a, const NamedDictionaryInScope& b) {
  return a.tcdChain.take(1) == b.tcdChain.take(1);
}

}  // namespace orvanta
