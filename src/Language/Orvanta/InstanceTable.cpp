/*
 * Files each instance once per argument position, under the constructor at that argument's head,
 * so that a search can go by one position alone.
 */
#include "Language/Orvanta/InstanceTable.h"

namespace orvanta {

void InstanceTable::add(const NamedDictionaryInScope& instance) {
  for (size_t position = 0; position < instance.tcdInstanceTypes.size(); ++position) {
    const auto* constructor = headOfType(instance.tcdInstanceTypes[position]).as<TypeConstructor>();
    // The size is the index that the instance is about to get, so the push into `instances_` must
    // come last.
    byHead_[{position, constructor != nullptr ? constructor->name : Qualified<ProperName>()}].push_back(
        instances_.size());
  }
  instances_.push_back(instance);
}

void InstanceTable::forEachPossible(const TypeClassData& typeClass, List<Type> types, Visit visit) const {
  for (size_t position = 0; position < std::min(types.size(), typeClass.arguments.size()); ++position) {
    Type head = headOfType(types[position]);
    // Only a constructor or a skolem can rule instances out, and not in an argument that a
    // dependency determines.
    if (!head.is<TypeConstructor, Skolem>() || anyDetermines(typeClass.dependencies, static_cast<int64_t>(position)))
      continue;
    if (const auto* constructor = head.as<TypeConstructor>()) forEachWith({position, constructor->name}, visit);
    // Instances without a constructor at this head may still fit. For a skolem they are the only
    // ones visited.
    forEachWith({position, {}}, visit);
    return;
  }
  for (const NamedDictionaryInScope& instance : instances_) visit(instance);
}

void InstanceTable::forEachWith(const Head& head, Visit visit) const {
  auto entry = byHead_.find(head);
  if (entry == byHead_.end()) return;
  for (size_t index : entry->second) visit(instances_[index]);
}

}  // namespace orvanta
