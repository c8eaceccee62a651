/*
 * Turns what inference leaves open into a general type and value. generaliseType puts constraints
 * and quantifiers on the type, while abstractDictionaries puts the matching lambdas around the
 * value. Dictionaries are passed by position, so both need the same constraints in the same order.
 * ambiguousUnknowns works on the unknowns themselves, so it has to see the type before
 * generaliseType has replaced them by variables.
 */
#include "Language/Orvanta/TypeChecker/Generalise.h"

#include <algorithm>

#include <absl/container/btree_set.h>
#include <absl/container/flat_hash_set.h>

#include "Language/Orvanta/SharedTypes.h"

namespace orvanta {
namespace {

using Unknowns = absl::btree_set<int64_t>;

// Collects bound names as well as free ones, so that a generated name can neither capture a
// variable nor be captured by a quantifier inside the type.
absl::flat_hash_set<Symbol> variableNamesIn(Type type) {
  absl::flat_hash_set<Symbol> names;
  visitEach<TypeVar>(type, [&](const TypeVar& variable) { names.insert(variable.name); });
  visitEach<ForAll>(type, [&](const ForAll& quantifier) { names.insert(quantifier.name); });
  return names;
}

Type varIfUnknown(Type type) {
  if (!type.contains<TUnknown>()) return type;
  absl::flat_hash_set<Symbol> taken = variableNamesIn(type);
  // May hold a name more than once; the set below drops repeats, so each name gets one quantifier.
  // Text order puts t10 before t9, which makes t9 the outermost of the two.
  std::vector<Symbol> names;
  type = rewriteEach<TUnknown>(type, [&](Type unknown) {
    // Unknown 3 becomes t3, or t3' if the type already uses t3. Names made for different unknowns
    // differ in their digits, so they need not be added to `taken`.
    std::string name = "t" + std::to_string(unknown.get<TUnknown>().number);
    while (taken.contains(Symbol(name))) name += '\'';
    return srcTypeVar(names.emplace_back(name));
  });
  // By their text, the last one outermost.
  for (Symbol name : absl::btree_set<Symbol>(names.begin(), names.end())) type = srcForAll(name, type);
  return type;
}

void addUnknowns(Unknowns& unknowns, Type type) {
  visitEach<TUnknown>(type, [&](const TUnknown& unknown) { unknowns.insert(unknown.number); });
}

// Adds what the constraint's functional dependencies make known, given what is.
void applyDependencies(const Environment& environment, const Constraint& constraint, Unknowns& known) {
  const TypeClassData* typeClass = environment.findClass(constraint.constraintClass);
  if (typeClass == nullptr) internalError("entails: type class not found in environment");
  List<Type> arguments = constraint.constraintArgs;
  // A dependency may name a position that this constraint has no argument for. Such a determiner
  // counts as not known, and such a determined position is skipped.
  auto exists = [&](int64_t position) { return position >= 0 && position < std::ssize(arguments); };
  auto isKnown = [&](int64_t position) {
    if (!exists(position)) return false;
    Unknowns needed;
    addUnknowns(needed, arguments[static_cast<size_t>(position)]);
    return std::ranges::all_of(needed, [&](int64_t unknown) { return known.contains(unknown); });
  };
  for (const auto& [determiners, determined] : typeClass->dependencies) {
    // A dependency without determiners passes this test, so what it determines is known from the
    // start. An argument without unknowns counts as known too.
    if (!std::ranges::all_of(determiners, isKnown)) continue;
    for (int64_t position : determined) {
      if (exists(position)) addUnknowns(known, arguments[static_cast<size_t>(position)]);
    }
  }
}

}  // namespace

Type generaliseType(List<Constraint> constraints, Type type) { return varIfUnknown(constrain(constraints, type)); }

Expr abstractDictionaries(const SolvedValue& value) {
  return lambdas(NullSourceSpan, List<UnsolvedConstraint>(value.unsolved).map(&UnsolvedConstraint::dictionary),
                 value.expr);
}

List<int64_t> ambiguousUnknowns(const Environment& environment, List<Constraint> constraints, Type type) {
  if (constraints.empty()) return {};
  Unknowns known;
  addUnknowns(known, type);
  size_t knownBefore = 0;
  // Repeats until a pass adds nothing, since a later constraint can feed an earlier one. Say the
  // first argument determines the second, 1 is known and the constraints are D 2 3, C 1 2: the
  // first pass adds 2, the second adds 3, the third ends the loop.
  do {
    knownBefore = known.size();
    for (const Constraint& constraint : constraints) applyDependencies(environment, constraint, known);
  } while (known.size() != knownBefore);

  Unknowns mentioned;
  for (const Constraint& constraint : constraints) {
    for (Type argument : constraint.constraintArgs) addUnknowns(mentioned, argument);
  }
  return List<int64_t>::copyOf(mentioned).filter([&](int64_t unknown) { return !known.contains(unknown); });
}

}  // namespace orvanta
