#pragma once

#include <optional>
#include <utility>
#include <vector>

#include <absl/container/flat_hash_map.h>

#include "Support/FindOrNull.h"

namespace support {

/// The names in scope during a walk. Entering a scope copies nothing: a `Scope` undoes, when it ends, what was bound
/// since it began.
template <class Key, class Value>
class ScopedMap {
 public:
  class [[nodiscard]] Scope {
   public:
    explicit Scope(ScopedMap& map) : map_(map), mark_(map.undo_.size()) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { map_.undoTo(mark_); }

   private:
    ScopedMap& map_;
    size_t mark_;
  };

  /// Binds `key`, hiding any earlier binding of it.
  void bind(const Key& key, const Value& value) {
    auto [entry, added] = entries_.try_emplace(key, value);
    undo_.emplace_back(key, added ? std::nullopt : std::optional(std::exchange(entry->second, value)));
  }

  /// The innermost binding of `key`, or null. The pointer is good until the map next changes.
  const Value* find(const Key& key) const { return findOrNull(entries_, key); }

  bool contains(const Key& key) const { return entries_.contains(key); }

  /// The innermost binding of each key, in no order.
  const absl::flat_hash_map<Key, Value>& bindings() const { return entries_; }

 private:
  void undoTo(size_t mark) {
    for (; undo_.size() > mark; undo_.pop_back()) {
      auto& [key, hidden] = undo_.back();
      if (hidden)
        entries_.find(key)->second = *hidden;
      else
        entries_.erase(key);
    }
  }

  absl::flat_hash_map<Key, Value> entries_;
  std::vector<std::pair<Key, std::optional<Value>>> undo_;
};

}  // namespace support
