#pragma once

#include "Support/Chain.h"
#include "Syntax.h"

namespace programs {

struct Binding {
  Reference reference;
  Scheme scheme;
  /// The first argument of a recursive function, which its scheme leaves out. It counts down, so every program ends.
  std::optional<Expr> fuel;
  /// False while it is being defined: it hides its namesakes already, but to use it would make a cycle.
  bool usable = true;
};

/// What a point of a program can use. Copies are free, so a block restores it with a `ScopedValue`.
struct Scope {
  Symbol module;
  Chain<Binding> bindings;
  /// Variables that nothing may shadow, because there is no other way to get a value of their types.
  Chain<Binding> witnesses;
  Chain<DataType> dataTypes;
  Chain<Class> classes;
  Chain<Instance> instances;  ///< the constraints that are given too
  std::optional<Type> goal;   ///< of the innermost expression; what has this type is likely to reach the result

  void add(const Binding& binding) { bindings = bindings.prepend(binding); }
  void addWitness(Symbol name, Type type) { witnesses = witnesses.prepend({{{{}, name}}, {type}}); }
  /// Takes a constraint as given, and with it its superclasses.
  void assume(Constraint constraint);
  /// From here on, the bindings with these names are written with their module's name.
  void requireQualifier(List<Symbol> names);

  /// The bindings that can be named here, innermost first. Each is spelled in a way that reaches it.
  std::vector<Binding> visible() const;
  std::vector<Binding> operators() const;

  /// Null unless there is a witness of this very type.
  const Binding* witnessOf(Type type) const;
  /// Whether a literal, a constructor or a lambda can make a value of the type.
  bool canConstruct(Type type) const;
  bool canProduce(Type type) const { return witnessOf(type) != nullptr || canConstruct(type); }
  /// How many parameters a function of the type can take, such that its body can still be produced.
  size_t mostParameters(Type type) const;

  bool satisfies(Constraint constraint) const;

  /// With their fields at the type's arguments; none unless it is a data type or a newtype.
  List<Constructor> constructorsOf(Type type) const;
  bool holdsFunctions(Type type) const;
};

}  // namespace programs
