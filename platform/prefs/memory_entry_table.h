#pragma once
// Entries kept in memory only: the stores of tests. Nothing persists, so nothing fails to.
#include <map>
#include <string>

#include "platform/prefs/entry_table.h"

namespace platform {

class MemoryEntryTable final : public EntryTable {
 public:
  std::optional<PreferenceValue> Find(std::string_view key) override;
  void Put(std::string_view key, const PreferenceValue& value) override;
  bool Contains(std::string_view key) override;
  void Clear() override;
  std::string Flush() override { return {}; }

 private:
  std::map<std::string, PreferenceValue, std::less<>> entries_;
};

}  // namespace platform
