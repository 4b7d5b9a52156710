#pragma once
// Where a preference store keeps its entries: in memory, or in a SQLite file. The stores above give
// the typed reads and writes; a table only keeps tagged values by key. A table never fails towards
// its caller: a damaged file is replaced and reads then give nothing, a failed write is logged.
#include <optional>
#include <string_view>

#include "platform/prefs/preference_value.h"

namespace platform {

class EntryTable {
 public:
  virtual ~EntryTable() = default;
  virtual std::optional<PreferenceValue> Find(std::string_view key) = 0;
  // A persisting table has committed the value to disk when this returns.
  virtual void Put(std::string_view key, const PreferenceValue& value) = 0;
  virtual bool Contains(std::string_view key) = 0;
  virtual void Clear() = 0;
};

}  // namespace platform
