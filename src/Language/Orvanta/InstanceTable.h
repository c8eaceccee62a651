#pragma once

#include <vector>

#include <absl/container/flat_hash_map.h>
#include <absl/container/inlined_vector.h>

#include "Language/Orvanta/TypeClasses.h"

namespace orvanta {

/// The instances that one module has for one class, found by the constructors at the heads of their types.
class InstanceTable {
 public:
  using Visit = FunctionRef<void(const NamedDictionaryInScope&)>;

  void add(const NamedDictionaryInScope& instance);

  const std::vector<NamedDictionaryInScope>& all() const { return instances_; }

  /// Visits, in no particular order, at least the instances that could fit the types. Those left out are apart from
  /// them in an argument that none of the class's dependencies determines.
  void forEachPossible(const TypeClassData& typeClass, List<Type> types, Visit visit) const;

 private:
  // The position of an argument, and the constructor at its head; the empty name stands for any other head.
  using Head = std::pair<size_t, Qualified<ProperName>>;

  void forEachWith(const Head& head, Visit visit) const;

  std::vector<NamedDictionaryInScope> instances_;
  absl::flat_hash_map<Head, absl::InlinedVector<size_t, 1>> byHead_;
};

}  // namespace orvanta
