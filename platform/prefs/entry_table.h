#pragma once
// Where a preference store keeps its entries: in memory, or in a SQLite file. The stores above give
// the typed reads and writes; a table only keeps tagged values by key. Puts and clears are visible to
// the next read at once and reach the disk together at the next Flush, as one commit; what a flush
// could not save stays unsaved, still visible, and goes with the next flush.
#include <optional>
#include <string>
#include <string_view>

#include "platform/prefs/preference_value.h"

namespace platform {

class EntryTable {
 public:
  virtual ~EntryTable() = default;
  virtual std::optional<PreferenceValue> Find(std::string_view key) = 0;
  virtual void Put(std::string_view key, const PreferenceValue& value) = 0;
  virtual bool Contains(std::string_view key) = 0;
  virtual void Clear() = 0;
  // Commits every unsaved put and clear. Empty when they are on disk (or nothing persists here),
  // else why they are not.
  virtual std::string Flush() = 0;
};

}  // namespace platform
