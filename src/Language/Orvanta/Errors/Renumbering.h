#pragma once

#include <map>

#include <absl/container/flat_hash_map.h>

#include "Language/Orvanta/Errors/Style.h"

namespace orvanta {

/// Gives the unknowns and the rigid variables of one page small numbers, in the order in which they are met.
class Renumbering {
 public:
  Type replaceUnknowns(Type type);

  /// The paragraph that explains the variables met so far; it has no rows if there were none.
  Box whereBlock(const Style& style) const;

 private:
  template <class Variable>
  Variable renumber(std::map<int64_t, Variable>& met, Variable variable);

  // The first occurrence of each variable, renumbered, by the checker's number: that is the order of the paragraph.
  std::map<int64_t, Skolem> skolems_;
  std::map<int64_t, TUnknown> unknowns_;
  // Unfolded, a type can be exponentially larger than its nodes.
  absl::flat_hash_map<uintptr_t, Type> replaced_;
};

}  // namespace orvanta
