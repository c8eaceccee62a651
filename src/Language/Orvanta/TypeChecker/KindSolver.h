#pragma once

#include <optional>
#include <vector>

#include "Language/Orvanta/Kinds.h"

namespace orvanta {

/// The kind unknowns of one annotation, declaration or group of declarations.
class KindSolver {
 public:
  /// Unknowns are numbered from the module's counter, because messages show their numbers.
  explicit KindSolver(int64_t& counter) : counter_(counter), first_(counter) {}

  Kind fresh(const SourceAnn& ann);

  /// Of two unknowns, the left one is solved to the right one.
  Result<> unify(Kind left, Kind right);

  /// The kind with its solved unknowns replaced, and `Type` for the others.
  Kind finish(Kind kind);

 private:
  std::optional<Kind>& solutionOf(const KUnknown& unknown) {
    return solutions_[static_cast<size_t>(unknown.number - first_)];
  }
  Kind resolve(Kind kind);
  Kind apply(Kind kind);
  bool occurs(const KUnknown& unknown, Kind kind);
  Result<> solve(const KUnknown& unknown, Kind kind);

  int64_t& counter_;
  int64_t first_;
  std::vector<std::optional<Kind>> solutions_;
};

}  // namespace orvanta
