#pragma once

// Programs grow from their types: asked for a type, the generator picks a form that can have it and asks for the parts.
// It only ever asks for a type that the scope `canProduce`. A `size` is roughly how many nodes may still be spent.

#include <set>

#include "Random.h"
#include "Scope.h"

namespace programs {

/// Whether the type checker may find quantifiers in the type of a value that the generator takes to be monomorphic.
bool mayBePolymorphic(Expr expr);

class Generator {
 public:
  explicit Generator(Random& random) : random_(random) {}

  /// A program that is well typed, covers every case and ends. A generator makes only one.
  Program program();

 private:
  using Names = std::set<Symbol>;
  enum class Matching { MayFail, Always };

  // Choices.cpp
  Symbol uniqueName(std::string_view stem);
  Symbol localName(Names& taken);
  List<Symbol> labels();
  Type type(size_t depth = 2);
  Type recordType(size_t fieldDepth);
  Type typeOver(List<Type> variables);
  List<Type> typeVariables(size_t least, size_t most);
  Scheme scheme();
  std::optional<Literal> literal(Type type);

  // Patterns.cpp; each adds the variables that it binds to the scope
  List<Pattern> patterns(List<Type> types, Matching matching);
  Pattern pattern(Type type, Matching matching, size_t depth, Names& taken);
  Pattern structure(Type type, Matching matching, size_t depth, Names& taken);

  // Expressions.cpp
  Expr expression(Type goal, size_t size);
  List<Expr> expressions(List<Type> goals, size_t size);
  Expr leaf(Type goal);
  Expr construction(Type goal, size_t size);
  Expr lambda(Type goal, size_t size);
  std::optional<Expr> section(Type goal, size_t size);
  Expr access(Type goal, size_t size);
  Expr update(Type goal, size_t size);
  Expr monomorphic(Type goal, size_t size);
  List<FieldUpdate> fieldUpdates(Type record, size_t size);
  Expr caseOf(Type goal, size_t size);
  Expr let(Type goal, size_t size);
  Expr letPattern(Type goal, size_t size);
  Expr statements(Type goal, size_t size);

  // Calls.cpp
  std::optional<Expr> call(std::vector<Binding> candidates, Type goal, size_t size);
  bool instantiate(const Scheme& scheme, size_t argumentCount, Substitution& chosen);
  Expr callOf(const Binding& binding, size_t argumentCount, const Substitution& chosen, size_t size);

  // Definitions.cpp
  List<Definition> definitions(Symbol module, List<Symbol> names, size_t size);
  List<Definition> recursiveGroup(Symbol module, List<Symbol> names, size_t size);
  Definition definition(Symbol name, const Scheme& scheme, size_t size);
  List<Clause> clauses(List<Type> parameters, Type result, size_t size);
  Clause clause(List<Type> parameters, Type result, Matching matching, size_t size);
  List<Clause> clausePerConstructor(List<Type> parameters, Type result, size_t size);
  Branch guardedBranch(Type result, size_t size);

  // Declarations.cpp
  Module module(Symbol name);
  void declare(Declaration declaration);
  void bindGlobal(Symbol name, const Scheme& scheme, std::optional<Operator> alias = {});
  Symbol globalName();
  Operator declareOperator(Symbol name);
  void declareDataType();
  void declareClass();
  void declareInstance(const Class& declared, Type head);
  void declareFunctions();
  void declareMain();

  Random& random_;
  Scope scope_;
  size_t uniqueNames_ = 0;
  std::vector<Class> ownClasses_;  // superclasses first
  // Of the module that is being made.
  std::vector<Declaration> declarations_;
  std::vector<Symbol> qualifiedOnly_;
};

}  // namespace programs
