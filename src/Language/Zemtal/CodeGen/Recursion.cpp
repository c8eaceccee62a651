/*
 * Decides whether a group of local functions does more with its own results than return them. The
 * walk starts at each function's body and keeps two modes: `inResult` follows the positions whose
 * value the function returns, and `anywhereIn` searches the rest, where naming a member is enough
 * for a yes. Once the walk has left a result position it does not come back to one.
 */
#include "Language/Zemtal/CodeGen/Recursion.h"

#include <algorithm>

#include <absl/container/flat_hash_set.h>

#include "Language/Zemtal/CodeGen/Builders.h"
#include "Support/Parts.h"

namespace zemtal::codegen {
namespace {

class GroupUses {
 public:
  // Names are compared with their arity, so a group that defines f/1 does not claim a reference to
  // f/2.
  explicit GroupUses(const List<FunDef>& group) {
    for (const FunDef& definition : group) names_.insert(definition.name.node);
  }

  // Where the value is the function's result.
  bool inResult(const Expr& expr) const {
    // Cases without a branch of their own, lambdas among them, go to the full search, so even a
    // tail call inside a nested lambda counts as a use. `f (n - 1)` as the body of a clause gives
    // false, while `n * f (n - 1)` gives true, because there the call is an operand.
    return expr.match<bool>([&](const Ann<Expr>& annotated) { return inResult(annotated.node); },
                            [&](const App& call) {
                              // Only the called name is excused. The arguments are still searched,
                              // so `f (f n)` counts: the inner result is computed with.
                              return (!isCallOfGroup(call) && anywhereIn(call.function)) || anywhereIn(call.arguments);
                            },
                            [&](const Case& match) {
                              return anywhereIn(match.scrutinee) ||
                                     std::ranges::any_of(match.alternatives, [&](const Ann<Alt>& clause) {
                                       // A guard's value decides which clause runs and is never
                                       // the result, so it gets the full search.
                                       return anywhereIn(clause.node.guard) || inResult(clause.node.body);
                                     });
                            },
                            [&](const Let& let) { return anywhereIn(let.value) || inResult(let.body); },
                            [&](const LetRec& let) { return anywhereIn(let.definitions) || inResult(let.body); },
                            [&](const auto&) { return anywhereIn(expr); });
  }

  template <class Part>
  bool anywhereIn(const Part& part) const {
    if constexpr (std::is_same_v<Part, FunName>) {
      return names_.contains(part);
    } else if constexpr (HasParts<Part> && !holdsAnyOf<Part, Pat, Var, Literal, Const>()) {
      bool found = false;
      // The visit does not stop early, but once a name is found the remaining parts are no longer
      // searched.
      visitParts(part, [&](const auto& inner) { found = found || anywhereIn(inner); });
      return found;
    } else {
      return false;
    }
  }

 private:
  bool isCallOfGroup(const App& call) const {
    const auto* name = call.function.as<FunName>();
    return name != nullptr && names_.contains(*name);
  }

  absl::flat_hash_set<FunName> names_;
};

}  // namespace

bool usesResultsOfItsGroup(const List<FunDef>& group) {
  GroupUses uses(group);
  return std::ranges::any_of(group, [&](const FunDef& definition) {
    // A definition that is not directly a `Lam` has no body to follow, so naming a member at all
    // counts.
    const auto* function = definition.function.node.as<Lam>();
    return function != nullptr ? uses.inResult(function->body) : uses.anywhereIn(definition.function.node);
  });
}

}  // namespace zemtal::codegen
