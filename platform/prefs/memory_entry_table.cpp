/*
 * Serves entries from an ordered map whose transparent comparator finds a string_view key
 * directly, so a key string is built only when Put inserts a new entry.
 */
#include "platform/prefs/memory_entry_table.h"

namespace platform {

std::optional<PreferenceValue> MemoryEntryTable::Find(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

void MemoryEntryTable::Put(std::string_view key, const PreferenceValue& value) {
  auto it = entries_.find(key);
  if (it == entries_.end())
    entries_.emplace(std::string(key), value);
  else
    it->second = value;
}

bool MemoryEntryTable::Contains(std::string_view key) { return entries_.find(key) != entries_.end(); }

void MemoryEntryTable::Clear() { entries_.clear(); }

}  // namespace platform
