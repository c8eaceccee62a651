/*
 * A shard's mutex guards its arena and map together, so equal texts get one entry whichever thread
 * asks first. The shards are never destroyed, which keeps the pointers in symbols and thread
 * caches valid.
 */
#include "Support/Symbol.h"

#include <array>
#include <cstring>
#include <mutex>

#include <absl/container/flat_hash_map.h>

#include "Support/Arena.h"

namespace support {

// Most lookups end in the thread's own cache of recent symbols; the rest lock one of many shards.
class Symbol::Table {
 public:
  static const Entry* intern(std::string_view text) {
    static constinit thread_local std::array<const Entry*, 4096> recent{};
    static auto* shards = new std::array<Table, 64>;

    size_t hash = std::hash<std::string_view>()(text);
    const Entry*& slot = recent[hash % recent.size()];
    // A collision merely overwrites the slot, as the shard still holds the displaced entry.
    if (slot == nullptr || slot->text() != text) slot = (*shards)[(hash >> 32) % shards->size()].findOrAdd(text);
    return slot;
  }

 private:
  const Entry* findOrAdd(std::string_view text) {
    std::lock_guard lock(mutex_);
    if (auto found = entries_.find(text); found != entries_.end()) return found->second;
    char* memory = arena_.allocate<char>(sizeof(Entry) + text.size());
    const Entry* entry = new (memory) Entry{text.size()};
    std::memcpy(memory + sizeof(Entry), text.data(), text.size());
    // The key views the entry's own copy, since the caller's text may not outlive this call.
    entries_.emplace(entry->text(), entry);
    return entry;
  }

  std::mutex mutex_;
  Arena arena_;
  absl::flat_hash_map<std::string_view, const Entry*> entries_;
};

Symbol::Symbol(std::string_view text) : entry_(text.empty() ? nullptr : Table::intern(text)) {}

}  // namespace support
