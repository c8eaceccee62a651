#pragma once

#include <map>
#include <set>
#include <string>

#include <absl/container/flat_hash_map.h>

#include "Language/Orvanta/Errors/Style.h"

namespace orvanta {

/// Gives the unknowns and the rigid variables of one page small numbers, in the order in which they are met.
class Renumbering {
 public:
  Type replaceUnknowns(Type type);

  /// Renames each quantifier whose variable reads as a rigid variable or an unknown met so far, and the variables that
  /// it binds, so that it no longer reads as that one: the new name keeps the old one's letters, with the lowest number
  /// that is neither a variable's name in the page's types nor the name of one met. Other pages come back as they are.
  ErrorMessage withQuantifiersApart(const ErrorMessage& message) const;

  /// The paragraph that explains the variables met so far; it has no rows if there were none.
  Box whereBlock(const Style& style) const;

 private:
  template <class Variable>
  Variable renumber(std::map<int64_t, Variable>& met, Variable variable);

  // The first occurrence of each variable, renumbered, by the checker's number: that is the order of the paragraph.
  std::map<int64_t, Skolem> skolems_;
  std::map<int64_t, TUnknown> unknowns_;
  // As the page spells them. Occurrences of one rigid variable may differ in name, and each is spelled with its own.
  std::set<std::string> shown_;
  // Unfolded, a type can be exponentially larger than its nodes.
  absl::flat_hash_map<uintptr_t, Type> replaced_;
};

}  // namespace orvanta
