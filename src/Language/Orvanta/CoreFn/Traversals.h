#pragma once

#include "Language/Orvanta/CoreFn/Expr.h"

namespace orvanta::corefn {

/// The base of a pass over CoreFn. `Pass` adds an `operator()` for each part that it cares about, which may assign to
/// the part and returns whether it did; `children` goes deeper, in field order. Only what changed is made anew, and
/// annotations are never entered.
template <class Pass>
class Rewriter {
 public:
  template <class Part>
  bool operator()(Part& part) {
    if constexpr (kLeadsToNodes<Part>)
      return children(part);
    else
      return false;
  }

 protected:
  template <class Part>
  bool children(Part& part) {
    return updateParts(part, static_cast<Pass&>(*this));
  }

 private:
  template <class Part>
  static constexpr bool kLeadsToNodes =
      holdsAnyOf<Part, Expr, Binder, Bind, Binding, CaseAlternative, GuardedExpr, Either<List<GuardedExpr>, Expr>,
                 LiteralOf<Expr>, LiteralOf<Binder>>() ||
      Expr::kHas<Part> || Binder::kHas<Part> || Bind::kHas<Part> || LiteralOf<Expr>::kHas<Part> ||
      LiteralOf<Binder>::kHas<Part>;
};

}  // namespace orvanta::corefn
