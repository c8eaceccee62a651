/*
 * Keeps local names in a list in the order they were bound, with an index from each name to its
 * innermost entry, and answers lookups and listings from the two.
 */
#include "Language/Orvanta/TypeChecker/LocalNames.h"

#include <algorithm>

namespace orvanta {

void LocalNames::bind(const Qualified<Ident>& name, Type type, VisibilityState visibility) {
  // The index must be taken before the entry is added: the size is then the position the entry
  // will have.
  positions_.bind(name, entries_.size());
  entries_.push_back({name, type, visibility});
}

std::optional<LocalNames::Entry> LocalNames::find(const Qualified<Ident>& name) const {
  const size_t* position = positions_.find(name);
  if (position == nullptr) return std::nullopt;
  Entry entry = entries_[*position];
  // Changes the returned copy alone; the stored entry keeps the visibility it was bound with.
  if (*position < visible_) entry.visibility = VisibilityState::Defined;
  return entry;
}

LocalContext LocalNames::context() const {
  return list(
      [](const Entry& entry) { return entry.name.name.isPlain() && entry.visibility == VisibilityState::Defined; });
}

LocalContext LocalNames::variables() const {
  return list([](const Entry&) { return true; });
}

LocalContext LocalNames::list(FunctionRef<bool(const Entry&)> wanted) const {
  std::vector<LocalContext::value_type> listed;
  for (size_t position = 0; position < entries_.size(); ++position) {
    const Qualified<Ident>& name = entries_[position].name;
    // Skips shadowed entries: if x is bound at positions 0 and 2, the index gives 2 and position 0
    // is left out.
    if (!name.module && *positions_.find(name) == position && wanted(*find(name)))
      listed.emplace_back(name.name, entries_[position].type);
  }
  std::ranges::sort(listed, {}, &LocalContext::value_type::first);
  return listed;
}

}  // namespace orvanta
