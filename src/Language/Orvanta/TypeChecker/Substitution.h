#pragma once

#include <optional>
#include <vector>

#include "Language/Orvanta/AST/Expressions.h"

namespace orvanta {

class TypeMemo;

/// The type unknowns of one module, and what they have been solved to.
///
/// Solutions are looked at only on request. The rules of checking choose by a type as it was handed to them, and which
/// programs they accept depends on that.
class Substitution {
 public:
  /// A moment to go back to.
  struct Mark {
    size_t unknowns;
    size_t changes;
  };

  /// A new unknown. Its number can show in messages, so the order of the draws matters.
  Type fresh();

  /// Records the solution of an open unknown, unless the unknown occurs in it.
  [[nodiscard]] bool solve(int64_t unknown, Type solution);

  /// The type itself, or what it stands for if it is a solved unknown. Its parts are left as they are.
  Type resolve(Type type) { return type.is<TUnknown>() ? resolveUnknown(type) : type; }

  /// The type with every solved unknown replaced.
  Type apply(Type type) { return type.contains<TUnknown>() ? applyToOpen(type) : type; }
  Constraint apply(Constraint constraint);
  /// The same for the types of an expression's annotations and placeholders.
  Expr apply(Expr expr);

  Mark mark() const { return {solutions_.size(), changes_.size()}; }
  /// Forgets what was drawn and solved since.
  void undoTo(Mark mark);

 private:
  struct Change {
    size_t unknown;
    std::optional<Type> previous;
  };

  void store(int64_t unknown, Type solution);
  std::optional<Type> solutionOf(Type type) const;
  Type resolveUnknown(Type unknown);
  Type applyToOpen(Type type);
  Type apply(Type type, TypeMemo& memo);

  std::vector<std::optional<Type>> solutions_;
  std::vector<bool> mentioned_;  // whether an unknown has ever been part of a solution
  std::vector<Change> changes_;
};

}  // namespace orvanta
