/*
 * Applies, orders and prints the values of an evaluated program, and stops an evaluation whose
 * current arena has grown past 4 MiB. Ordering and printing walk down the parts of compounds until
 * they reach numbers.
 */
#include "Values.h"

#include "Support/Join.h"

namespace programs {
namespace {

constexpr size_t kMostBytes = size_t{4} << 20;

std::string atom(Symbol name) {
  std::string text = "'";
  for (char c : name.view()) text += c == '\'' ? "\\'" : std::string(1, c);
  return text + "'";
}

std::string erlangTerm(const Compound& compound) {
  auto [kind, name, labels] = compound.shape;
  std::vector<std::string> items;
  // A constructor's name becomes the first element, so `Just` of 1 prints as `{'Just',1}`, while a
  // newtype prints as its content alone.
  if (kind == Shape::Data) items.push_back(atom(name));
  for (size_t i = 0; i < compound.parts.size(); ++i)
    items.push_back((kind == Shape::Record ? atom(labels[i]) + " => " : "") + erlangTerm(compound.parts[i]));
  std::string inside = join(items, ",");
  switch (kind) {
    case Shape::Boolean: return name.str();
    case Shape::Sequence: return '[' + inside + ']';
    case Shape::Record: return "#{" + inside + '}';
    case Shape::Newtype: return inside;
    default: return '{' + inside + '}';
  }
}

}  // namespace

void checkCost() {
  if (Arena::current().bytesUsed() > kMostBytes) throw TooCostly();
}

Value call(Value function, List<Value> arguments) {
  // Each result but the last must itself be a function, as `curried` provides; without arguments
  // the value comes back unchanged.
  for (Value argument : arguments) function = function.get<Function>().call(argument);
  return function;
}

std::weak_ordering compare(Value a, Value b) {
  if (a.is<Number>()) return numberOf(a) <=> numberOf(b);
  // Parts are compared only under equal names, so different constructors never have their fields
  // matched up.
  if (auto order = a.get<Compound>().shape.name <=> b.get<Compound>().shape.name; order != 0) return order;
  List<Value> left = partsOf(a);
  List<Value> right = partsOf(b);
  return std::lexicographical_compare_three_way(left.begin(), left.end(), right.begin(), right.end(), compare);
}

std::string erlangTerm(Value value) {
  return value.is<Number>() ? std::to_string(numberOf(value)) : erlangTerm(value.get<Compound>());
}

}  // namespace programs
