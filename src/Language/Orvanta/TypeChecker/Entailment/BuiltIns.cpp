/*
 * Solves constraints of the classes in builtInClasses by computing on their arguments. The entry
 * point finds the class by name, checks the number of arguments and calls its solver, which
 * returns nothing if the arguments say too little or contradict the class. A solver answers with a
 * full argument list as the head, where computed types replace what the constraint had in those
 * places, and sometimes with a smaller constraint that remains to be solved. Both are then packed
 * into a dictionary of the same shape as an instance's. The solvers share no state.
 */
#include "Language/Orvanta/TypeChecker/Entailment/BuiltIns.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "Language/Orvanta/Constants.h"
#include "Support/Unicode.h"

namespace orvanta {
namespace {

using namespace constants;

// The head has one type for each argument of the constraint, in the same order, because matching
// compares them position by position. The residue becomes tcdDependencies.
struct Solution {
  List<Type> head;
  std::optional<List<Constraint>> residue = std::nullopt;
  Evidence evidence = EmptyClassInstance{};
};

std::optional<OVString> knownString(Type type) {
  const auto* literal = type.as<TypeLevelString>();
  return literal != nullptr ? std::optional(literal->string) : std::nullopt;
}

// A string with a lone surrogate has no characters to be cut between.
std::optional<std::string> knownText(Type type) {
  std::optional<OVString> string = knownString(type);
  return string ? string->decodeString() : std::nullopt;
}

Type textType(std::string_view text) { return srcTypeLevelString(OVString::fromUtf8(text)); }

std::optional<Solution> solveWarn(List<Type> arguments) {
  return Solution{.head = arguments, .evidence = WarnInstance{arguments[0]}};
}

std::optional<Solution> solveIsSymbol(List<Type> arguments) {
  std::optional<OVString> symbol = knownString(arguments[0]);
  if (!symbol) return std::nullopt;
  return Solution{.head = arguments, .evidence = IsSymbolInstance{*symbol}};
}

std::optional<Solution> solveSymbolCompare(List<Type> arguments) {
  std::optional<OVString> left = knownString(arguments[0]);
  std::optional<OVString> right = knownString(arguments[1]);
  if (!left || !right) return std::nullopt;
  // The strings are compared undecoded, so a lone surrogate does not prevent an answer.
  Type ordering = srcTypeConstructor(*left < *right ? orderingLT : *left == *right ? orderingEQ : orderingGT);
  return Solution{{arguments[0], arguments[1], ordering}};
}

// Two known strings give the third. With "ab" on the left and "abc" appended, the right is "c";
// with "c" on the right and "abc" appended, the left is "ab". If the known side is not a prefix or
// suffix of the whole, there is no solution.
std::optional<Solution> solveSymbolAppend(List<Type> arguments) {
  Type left = arguments[0];
  Type right = arguments[1];
  Type appended = arguments[2];
  // Joining code units needs no decoding, so this case also works for strings with lone
  // surrogates, unlike the two below.
  if (auto first = knownString(left), second = knownString(right); first && second)
    return Solution{{left, right, srcTypeLevelString(OVString::fromUnits(first->units() + second->units()))}};

  std::optional<std::string> whole = knownText(appended);
  if (!whole) return std::nullopt;
  if (auto prefix = knownText(left); prefix && whole->starts_with(*prefix))
    return Solution{{left, textType(whole->substr(prefix->size())), appended}};
  if (auto suffix = knownText(right); suffix && whole->ends_with(*suffix))
    return Solution{{textType(whole->substr(0, whole->size() - suffix->size())), right, appended}};
  return std::nullopt;
}

std::optional<Solution> solveSymbolCons(List<Type> arguments) {
  // A known symbol decides alone: if it is empty, there is no solution, even when head and tail
  // are known.
  if (Type symbol = arguments[2]; symbol.is<TypeLevelString>()) {
    std::optional<std::string> whole = knownText(symbol);
    if (!whole || whole->empty()) return std::nullopt;
    std::string_view tail = *whole;
    takeCodePoint(tail);
    // The sizes are in bytes of UTF-8. For "éa" the whole has 3 and the tail 1 after the first
    // code point is taken, so the head is the first 2 bytes, "é".
    return Solution{{textType(whole->substr(0, whole->size() - tail.size())), textType(tail), symbol}};
  }
  std::optional<std::string> head = knownText(arguments[0]);
  std::optional<std::string> tail = knownText(arguments[1]);
  if (!head || !tail || countCodePoints(*head) != 1) return std::nullopt;
  return Solution{{arguments[0], arguments[1], textType(*head + *tail)}};
}

// The known entries of the left row move into the union, and an open tail is left to a residue.
// For (a :: A | t) and a right row R, the union is (a :: A | r), with the residue RowUnion t R r.
std::optional<Solution> solveRowUnion(List<Type> arguments) {
  Type left = arguments[0];
  Type right = arguments[1];
  auto [entries, tail] = rowToList(left);
  if (tail.is<REmpty>()) return Solution{{left, right, rowFromList(entries, right)}};
  // Without an entry to move, the residue would be as large as the constraint itself, and solving
  // would make no progress.
  if (entries.empty()) return std::nullopt;
  Type rest = srcTypeVar("r"_sym);
  return Solution{{left, right, rowFromList(entries, rest)},
                  List<Constraint>{srcConstraint(RowUnion, {tail, right, rest})}};
}

std::optional<Solution> solveRowNub(List<Type> arguments) {
  auto [entries, tail] = rowToSortedList(arguments[0]);
  if (!tail.is<REmpty>()) return std::nullopt;
  // Only neighbours are compared, so the entries must be sorted by label. The first entry of each
  // label stays.
  entries.erase(std::ranges::unique(entries, {}, &RowListItem::rowListLabel).begin(), entries.end());
  return Solution{{arguments[0], rowFromList(entries, tail)}};
}

std::optional<Solution> solveRowLacks(List<Type> arguments) {
  std::optional<OVString> label = knownString(arguments[0]);
  auto [entries, tail] = rowToList(arguments[1]);
  if (!label || std::ranges::count(entries, Label{*label}, &RowListItem::rowListLabel) != 0) return std::nullopt;
  if (tail.is<REmpty>()) return Solution{arguments};
  // As in solveRowUnion, a residue must be smaller than its constraint. Here the entries have been
  // checked and can be dropped, which leaves just the tail.
  if (entries.empty()) return std::nullopt;
  return Solution{arguments, List<Constraint>{srcConstraint(RowLacks, {srcTypeLevelString(*label), tail})}};
}

std::optional<Solution> solveRowCons(List<Type> arguments) {
  std::optional<OVString> label = knownString(arguments[0]);
  if (!label) return std::nullopt;
  // Only the label has to be known. The entry type and the tail may still be unknown, as they are
  // merely put into the new row.
  return Solution{concat(arguments.take(3), {srcRCons({*label}, arguments[1], arguments[2])})};
}

std::optional<Solution> solveRowToList(List<Type> arguments) {
  auto [entries, tail] = rowToSortedList(arguments[0]);
  if (!tail.is<REmpty>()) return std::nullopt;
  Type list = srcTypeConstructor(RowListNil);
  // The list is built from its end, so the smallest label comes out first: (b :: B, a :: A)
  // becomes RowListCons "a" A (RowListCons "b" B RowListNil).
  for (const RowListItem& entry : std::views::reverse(entries)) {
    Type label = srcTypeLevelString(entry.rowListLabel.runLabel);
    list = applyTypes(RowListCons, {label, entry.rowListEntryType, list});
  }
  return Solution{{arguments[0], list}};
}

struct BuiltInClass {
  Qualified<ProperName> name;
  size_t arity;
  std::optional<Solution> (*solve)(List<Type>);
};

// The arity is compared before a solver runs, so it must cover each index that the solver uses on
// its arguments.
const std::array builtInClasses{
    BuiltInClass{Warn, 1, solveWarn},
    BuiltInClass{IsSymbol, 1, solveIsSymbol},
    BuiltInClass{SymbolCompare, 3, solveSymbolCompare},
    BuiltInClass{SymbolAppend, 3, solveSymbolAppend},
    BuiltInClass{SymbolCons, 3, solveSymbolCons},
    BuiltInClass{RowUnion, 3, solveRowUnion},
    BuiltInClass{RowNub, 2, solveRowNub},
    BuiltInClass{RowLacks, 2, solveRowLacks},
    BuiltInClass{RowCons, 4, solveRowCons},
    BuiltInClass{RowToList, 2, solveRowToList},
};

}  // namespace

std::optional<EvidenceDictionaryInScope> builtInDictionary(const Constraint& constraint) {
  auto builtIn = std::ranges::find(builtInClasses, constraint.constraintClass, &BuiltInClass::name);
  if (builtIn == builtInClasses.end() || builtIn->arity != constraint.constraintArgs.size()) return std::nullopt;
  std::optional<Solution> solution = builtIn->solve(constraint.constraintArgs);
  if (!solution) return std::nullopt;
  return EvidenceDictionaryInScope{{}, {}, solution->evidence, {}, builtIn->name, solution->head, solution->residue};
}

}  // namespace orvanta
