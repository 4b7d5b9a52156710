#pragma once
// Entries kept in memory only: the stores of tests, and of a session whose save folder is unusable.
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

 private:
  std::map<std::string, PreferenceValue, std::less<>> entries_;
};

}  // namespace platform
