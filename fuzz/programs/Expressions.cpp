/*
 * Grows one expression for a goal type, spending a size that shrinks as it is handed to the parts.
 * `expression` draws a form at random and asks for its parts, mostly through itself, and falls
 * back to `leaf` when little size is left or no call fits. Forms that bind names copy `scope_`
 * first, so that what they add is gone once they return. Parts are listed in braces, which C++
 * evaluates from left to right: this fixes the order of the random draws and lets a pattern bind
 * its names before the body that uses them is made.
 */
#include "Generator.h"

namespace programs {

// Looks through the bodies of lets to what they yield. A reference to a plain local name without
// type arguments counts as monomorphic, and so does any form that is not a reference.
bool mayBePolymorphic(Expr expr) {
  if (const auto* let = expr.as<Let>()) return mayBePolymorphic(let->body);
  const auto* reference = expr.as<Reference>();
  return reference != nullptr && (!reference->name.module.empty() || !reference->typeArguments.empty());
}

Expr Generator::expression(Type goal, size_t size) {
  if (size <= 1) return leaf(goal);
  ScopedValue wanted(scope_.goal, goal);
  // Operators are tried more often for the two types that most of them yield. When none fits, the
  // draw below goes ahead as usual.
  if (random_.percent(goal == kInteger || goal == kBoolean ? 30 : 10)) {
    if (std::optional<Expr> operation = call(scope_.operators(), goal, size)) return *operation;
  }
  // Out of 22 draws, six go straight to a call. Draws 12 to 15 join them when the goal has no type
  // arguments or cannot be constructed.
  switch (random_.below(22)) {
    case 0: return If{expression(kBoolean, size / 3), expression(goal, size / 3), expression(goal, size / 3)};
    case 1:
    case 2:
    case 3: return caseOf(goal, size - 1);
    case 4:
    case 5:
    case 6: return let(goal, size - 1);
    case 7: return letPattern(goal, size - 1);
    case 8:
    case 9: return access(goal, size - 1);
    case 10:
    case 11: {
      // The goal becomes the result of a function that is itself an arbitrary expression. With
      // size 12 and three parameters, the function gets 6 and each argument 2.
      List<Type> parameters = random_.several(1, 3, [&] { return type(); });
      return Apply{expression(functionOf(parameters, goal), size / 2), expressions(parameters, size / 2)};
    }
    case 12:
    case 13:
    case 14:
    case 15:
      if (!goal.arguments.empty() && scope_.canConstruct(goal)) return construction(goal, size - 1);
      [[fallthrough]];
    default: {
      std::optional<Expr> called = call(scope_.visible(), goal, size - 1);
      return called ? *called : leaf(goal);
    }
  }
}

List<Expr> Generator::expressions(List<Type> goals, size_t size) {
  // The division runs once per goal, so an empty list never divides by zero.
  return goals.map([&](Type goal) { return expression(goal, size / goals.size()); });
}

Expr Generator::leaf(Type goal) {
  if (random_.percent(80)) {
    if (std::optional<Expr> variable = call(scope_.visible(), goal, 0)) return *variable;
  }
  // Construction at size 0 is what ends the recursion. A type that cannot be constructed needs a
  // witness in scope, since the result of the lookup is used without a test.
  return scope_.canConstruct(goal) ? construction(goal, 0) : scope_.witnessOf(goal)->reference;
}

Expr Generator::construction(Type goal, size_t size) {
  if (std::optional<Literal> constant = literal(goal)) return *constant;
  if (goal.isFunction()) {
    // A section is not possible for every function type, so a lambda stands in when it gives
    // nothing.
    std::optional<Expr> shorter = random_.percent(25) ? section(goal, size) : std::nullopt;
    return shorter ? *shorter : lambda(goal, size);
  }
  if (goal.isPair()) return Construct{{Shape::Pair}, expressions(goal.arguments, size)};
  if (goal.isRecord()) {
    // At size 0 a record is built field by field, because an update would ask for another record
    // first.
    if (size > 0 && random_.percent(60)) return update(goal, size);
    auto share = [&](Type type) { return monomorphic(type, size / goal.labels.size()); };
    return Construct{{Shape::Record, {}, goal.labels}, goal.arguments.map(share)};
  }
  // Without the annotation, nothing might say which monad it is.
  if ((goal.isList() || goal.name == "Maybe"_sym) && size > 0 && random_.percent(50))
    return Typed{statements(goal, size), goal};
  if (goal.isList())
    return Construct{{Shape::Sequence}, expressions(random_.several(0, 3, [&] { return goal.arguments[0]; }), size)};

  // Recursion must die out.
  auto isAffordable = [&](const Constructor& one) {
    // At size 0, a constructor with a field of the goal type stays among the candidates only one
    // time in five.
    return !one.fields.contains(goal) || size > 0 || random_.percent(20);
  };
  Constructor chosen = random_.pick(scope_.constructorsOf(goal).filter(isAffordable));
  return Construct{chosen.shape, expressions(chosen.fields, size)};
}

Expr Generator::lambda(Type goal, size_t size) {
  ScopedValue restore(scope_, scope_);
  // Parameters beyond the count stay in the result: for `a -> b -> c` and a count of 1, the body
  // must have the type `b -> c`.
  size_t count = random_.between(1, scope_.mostParameters(goal));
  return Lambda{patterns(parametersOf(goal).take(count), Matching::Always), expression(resultAfter(goal, count), size)};
}

std::optional<Expr> Generator::section(Type goal, size_t size) {
  Expr hole = Reference{{{}, "_"_sym}};
  Type parameter = goal.arguments[0];
  Type result = goal.arguments[1];
  if (!scope_.canProduce(result)) return std::nullopt;
  if (parameter.isRecord()) {
    // An update such as `_ { x = 1 }` gives back the type it takes, so parameter and result must
    // be equal.
    if (parameter == result && scope_.canConstruct(result)) return Section{Update{hole, fieldUpdates(result, size)}};
    if (parameter.arguments.back() == result) return Section{Access{hole, parameter.labels.back()}};
  }
  if (parameter == kBoolean) return Section{If{hole, expression(result, size / 2), expression(result, size / 2)}};

  Type other = type();
  bool holeIsLeft = random_.percent(50);
  List<Type> operands = holeIsLeft ? List<Type>{parameter, other} : List<Type>{other, parameter};
  std::optional<Expr> function = call(scope_.visible(), functionOf(operands, result), 0);
  // The infix form prints its function as a name, so anything but a bare reference is turned down.
  if (!function || !function->is<Reference>()) return std::nullopt;
  // The annotation keeps the operand's own operators out of the section.
  Expr operand = Typed{expression(other, size), other};
  return Section{Apply{*function, holeIsLeft ? List<Expr>{hole, operand} : List<Expr>{operand, hole}, true}};
}

Expr Generator::access(Type goal, size_t size) {
  for (const Binding& binding : scope_.visible()) {
    Type record = binding.scheme.type;
    // A visible record with a field of the goal type is preferred. Only its type is taken over;
    // the record itself may be any expression of that type.
    if (!record.isRecord() || !record.arguments.contains(goal) || !scope_.canProduce(record)) continue;
    size_t index = std::ranges::find(record.arguments, goal) - record.arguments.begin();
    return Access{expression(record, size / 2), record.labels[index]};
  }
  List<Symbol> names = labels();
  Symbol wanted = random_.pick(names);
  // No visible record fits, so one is invented around the goal: the wanted label gets the goal
  // type, and the other fields get whatever is drawn.
  auto fieldType = [&](Symbol label) { return label == wanted ? goal : random_.percent(40) ? recordType(1) : type(); };
  Type record = recordOf(names, names.map(fieldType));
  return Access{random_.percent(50) ? update(record, size) : expression(record, size), wanted};
}

Expr Generator::update(Type goal, size_t size) {
  List<FieldUpdate> updates = fieldUpdates(goal, size / 2);
  // `fieldUpdates` returns at least one update, so `front` is there. A nested update has no value
  // of its own and cannot replace the type of its field.
  if (!updates.front().value || random_.percent(70)) return Update{expression(goal, size / 2), updates};

  // An update can change the type of a field, but only if the type that is expected of it has that field.
  std::vector<Type> before = goal.arguments.toVector();
  // Only the field that the first update overwrites gets another type in the old record; the
  // annotation then states the type after the update.
  before[std::ranges::find(goal.labels, updates.front().label) - goal.labels.begin()] = type();
  return Typed{Update{expression(recordOf(goal.labels, before), size / 2), updates}, goal};
}

// For fields, pattern guards and the heads of a case, which keep the quantifiers of a value unless a type is expected
// of it: a head that only variables match stays polymorphic, and so do the names that match it.
Expr Generator::monomorphic(Type goal, size_t size) {
  Expr value = expression(goal, size);
  return mayBePolymorphic(value) ? Typed{value, goal} : value;
}

List<FieldUpdate> Generator::fieldUpdates(Type record, size_t size) {
  std::vector<FieldUpdate> updates;
  // One field is chosen up front to be updated for certain, which keeps the list from being empty.
  // Each other field joins with a chance of 30%.
  size_t certain = random_.below(record.labels.size());
  for (size_t i = 0; i < record.labels.size(); ++i) {
    Type inner = record.arguments[i];
    if (i != certain && random_.percent(70)) continue;
    if (inner.isRecord() && scope_.canConstruct(inner) && random_.percent(70))
      updates.push_back({record.labels[i], std::nullopt, fieldUpdates(inner, size / 2)});
    else
      updates.push_back({record.labels[i], monomorphic(inner, size / 2)});
  }
  return random_.shuffled(List<FieldUpdate>(updates));
}

Expr Generator::caseOf(Type goal, size_t size) {
  List<Type> types = random_.several(1, 2, [&] { return type(); });
  // A quarter of the size goes to the heads. For size 20 and two heads, each head gets 2 and the
  // clauses get 15.
  List<Expr> heads = types.map([&](Type type) { return monomorphic(type, size / 4 / types.size()); });
  return Case{heads, clauses(types, goal, size - size / 4)};
}

Expr Generator::let(Type goal, size_t size) {
  ScopedValue restore(scope_, scope_);
  Names taken;
  List<Symbol> names = random_.several(1, 3, [&] { return localName(taken); });
  // All names enter the scope before the first definition is made, but marked as not usable.
  for (Symbol name : names) scope_.add({.reference = {{{}, name}}, .usable = false});
  List<Definition> block = definitions({}, names, size / 2);
  // The definitions may stand in any order. The last value asks for a `where`, which the printer
  // grants only to the body of a branch.
  return Let{random_.shuffled(block), expression(goal, size / 2), random_.percent(50)};
}

Expr Generator::letPattern(Type goal, size_t size) {
  ScopedValue restore(scope_, scope_);
  Type record = recordType(1);
  // The value is made before the pattern binds anything, so it cannot mention the names of its own
  // pattern.
  Expr value = expression(record, size / 2);
  Names taken;
  return LetPattern{structure(record, Matching::Always, 1, taken), value, expression(goal, size / 2)};
}

Expr Generator::statements(Type goal, size_t size) {
  ScopedValue restore(scope_, scope_);
  Type item = type();
  // The action keeps the monad of the goal but may yield another item type: for `Maybe Integer` it
  // can be a `Maybe String`. It is made before its pattern, so it cannot use the bound names.
  Expr action = expression({goal.name, {item}}, size / 3);
  Pattern bound = patterns({item}, Matching::Always).front();
  return Do{bound, action, random_.percent(40) ? statements(goal, size / 2) : expression(goal, size / 2)};
}

}  // namespace programs
