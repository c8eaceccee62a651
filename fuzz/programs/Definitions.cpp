// Definitions, at the top level or in a block, and their clauses and guards.

#include "Generator.h"

namespace programs {
namespace {

Literal integerLiteral(size_t number) { return {Symbol(std::to_string(number)), Number{static_cast<int64_t>(number)}}; }

// Builds `n - 1` with the minus of the Prelude as an infix operator. The empty module marks the
// variable as local.
Expr predecessorOf(Symbol variable) {
  Reference minus{.name = {"Prelude"_sym, "sub"_sym}, .alias = Operator{"-"_sym, Operator::Left, 6}};
  return Apply{minus, {Reference{{{}, variable}}, integerLiteral(1)}, true};
}

List<Clause> withFirstPattern(Pattern first, List<Clause> clauses) {
  return clauses.map([&](const Clause& clause) { return Clause{concat({first}, clause.patterns), clause.branches}; });
}

}  // namespace

// Adds them to the scope. Each may use those before it.
List<Definition> Generator::definitions(Symbol module, List<Symbol> names, size_t size) {
  std::vector<Definition> made;
  // There must be at least one name, or this divides by zero.
  size_t share = size / names.size();
  while (!names.empty()) {
    if (random_.percent(20)) {
      List<Symbol> group = names.take(random_.between(1, 2));
      for (const Definition& member : recursiveGroup(module, group, share)) made.push_back(member);
      names = names.drop(group.size());
    } else {
      // Only a local definition can be given a plain type without parameters of its own choosing;
      // the others get a full scheme.
      made.push_back(
          definition(names.front(), module.empty() && random_.percent(40) ? Scheme{type()} : scheme(), share));
      // Added only after its body is made, so the body cannot refer to itself. Recursion comes
      // from recursiveGroup alone, which adds its own members.
      scope_.add({{{module, names.front()}}, made.back().scheme});
      names = names.drop(1);
    }
  }
  return made;
}

// Each member is `f 0 ... = ...`, and then `f n ... = ...`, which may call any member with `n - 1`.
List<Definition> Generator::recursiveGroup(Symbol module, List<Symbol> names, size_t size) {
  // All types are fixed before any body is made, since each body may call every member.
  List<Binding> members = names.map([&](Symbol name) { return Binding{{{module, name}}, scheme()}; });
  // The fuel is the expression that callOf passes as the first argument, ahead of the ones that
  // the scheme speaks of.
  auto addMembers = [&](Expr fuel) {
    for (const Binding& member : members) scope_.add({member.reference, member.scheme, fuel});
  };
  List<Definition> group = members.map([&](const Binding& member) {
    ScopedValue restore(scope_, scope_);
    Scheme scheme = member.scheme;
    for (const Constraint& constraint : scheme.context) scope_.assume(constraint);
    size_t arity = random_.between(0, scope_.mostParameters(scheme.type));
    List<Type> parameters = parametersOf(scheme.type).take(arity);
    Type result = resultAfter(scheme.type, arity);

    // Made before the members come into scope, so the clauses for 0 cannot call them. This is what
    // ends the recursion.
    List<Clause> base = withFirstPattern(integerLiteral(0), clauses(parameters, result, size / 4));
    Symbol counter = uniqueName("n");
    // Inside the step the only fuel is the counter less one. A call from outside with 3 can thus
    // go on to 2, 1 and 0, where the base clauses take over.
    addMembers(predecessorOf(counter));
    List<Clause> step = withFirstPattern(Named{counter}, clauses(parameters, result, size + 2));
    // The counter becomes a parameter in the definition's own type, while the bindings keep the
    // type without it.
    scheme.type = functionOf({kInteger}, scheme.type);
    // The base clauses must come first, since the counter pattern of the step would also match 0.
    return Definition{member.reference.name.text, scheme, !scheme.variables.empty() || random_.percent(50),
                      concat(base, step)};
  });
  // Each member's scope has been restored by now, so the counter is gone. Callers outside the
  // group start with 1 to 3.
  addMembers(integerLiteral(random_.between(1, 3)));
  return group;
}

Definition Generator::definition(Symbol name, const Scheme& scheme, size_t size) {
  ScopedValue restore(scope_, scope_);
  for (const Constraint& constraint : scheme.context) scope_.assume(constraint);
  size_t most = scope_.mostParameters(scheme.type);
  // With fewer patterns than parameters, the clauses return a function that takes the rest.
  size_t arity = random_.percent(60) ? most : random_.between(0, most);
  Type result = resultAfter(scheme.type, arity);
  bool hasSignature = !scheme.variables.empty() || random_.percent(50);
  List<Clause> made = arity == 0 ? List<Clause>{clause({}, result, Matching::Always, size)}
                                 : clauses(parametersOf(scheme.type).take(arity), result, size);
  // A constant without a signature is generalised, so it keeps the quantifiers of its value where that is a head or a
  // pattern guard, which the generator takes to have its monotype.
  if (arity == 0 && !hasSignature)
    hasSignature =
        std::ranges::any_of(made.front().branches, [](const Branch& branch) { return mayBePolymorphic(branch.body); });
  return {name, scheme, hasSignature, made};
}

// The last one, or the last ones together, take whatever the others leave.
List<Clause> Generator::clauses(List<Type> parameters, Type result, size_t size) {
  // The size limits the number of clauses: 0 or 1 allows one, 2 or 3 allows two, and from 4 on up
  // to three.
  size_t count = random_.between(1, std::min<size_t>(3, 1 + size / 2));
  std::vector<Clause> made;
  while (made.size() + 1 < count) made.push_back(clause(parameters, result, Matching::MayFail, size / count));
  // The final clauses either split on the first parameter, with one clause for each constructor,
  // or are a single clause that matches everything.
  bool byConstructor = !parameters.empty() && scope_.canConstruct(parameters.front()) &&
                       !scope_.constructorsOf(parameters.front()).empty() && random_.percent(70);
  if (byConstructor) return concat(List<Clause>(made), clausePerConstructor(parameters, result, size / count));
  made.push_back(clause(parameters, result, Matching::Always, size / count));
  return made;
}

// The fields stand in for the first parameter while the patterns are made, and are then folded
// back into one. Two fields and one further parameter give three flat patterns: two go into the
// Destructure and the third stays beside it. The order may be shuffled because the constructors
// exclude one another.
List<Clause> Generator::clausePerConstructor(List<Type> parameters, Type result, size_t size) {
  return random_.shuffled(scope_.constructorsOf(parameters.front())).map([&](const Constructor& constructor) {
    size_t count = constructor.fields.size();
    Clause flat = clause(concat(constructor.fields, parameters.drop(1)), result, Matching::Always, size / 2);
    Pattern first = Destructure{constructor.shape, flat.patterns.take(count), constructor.alias};
    return Clause{concat({first}, flat.patterns.drop(count)), flat.branches};
  });
}

Clause Generator::clause(List<Type> parameters, Type result, Matching matching, size_t size) {
  ScopedValue restore(scope_, scope_);
  List<Pattern> bound = patterns(parameters, matching);
  if (random_.percent(matching == Matching::MayFail ? 55 : 88)) return {bound, {{{}, expression(result, size)}}};

  List<Branch> branches = random_.several(1, 2, [&] { return guardedBranch(result, size / 2); });
  if (matching == Matching::MayFail) return {bound, branches};
  // Closes a clause that must not fail: when the guards before it do not hold, this branch still
  // gives a result.
  Guard always{std::nullopt, Literal{"true"_sym, booleanValue(true)}};
  return {bound, concat(branches, {Branch{{always}, expression(result, size / 2)}})};
}

Branch Generator::guardedBranch(Type result, size_t size) {
  // What a pattern guard binds is visible to the later guards and the body of this branch, but not
  // to other branches.
  ScopedValue restore(scope_, scope_);
  List<Guard> guards = random_.several(1, 2, [&]() -> Guard {
    if (random_.percent(60)) return {std::nullopt, expression(kBoolean, random_.between(1, 3))};
    Type matched = type();
    // The value is made before the pattern, so it cannot use the names that the pattern is about
    // to bind.
    Expr value = monomorphic(matched, size / 2);
    return {patterns({matched}, Matching::MayFail).front(), value};
  });
  return {guards, expression(result, size)};
}

}  // namespace programs
