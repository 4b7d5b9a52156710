#pragma once
// The two key-value preference stores that hold all of the game's progress and settings.
//
// Owns: the typed reads and writes of each store and the notification of every write. The plain store
// takes 32-bit ints, floats and texts; the obscured store 32-bit ints, bools, texts, doubles and
// unsigned 64-bit ints. The same key in both stores names two values. A key that is absent, or that
// holds a value of another type than asked for, reads as the caller's default; a set replaces the
// entry whatever type it held. Nothing is cached above the entry table: every write is visible to the
// next read and, for a store on disk, committed before the set returns.
// May call: its EntryTable (memory or SQLite), which handles damaged files on its own.
// Must not: report a failure to its caller (a store never throws and has no error results), keep
// typed values of its own, or know any of the game's keys (those belong to the game's façade).
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/notification.h"
#include "platform/prefs/entry_table.h"

namespace platform {

// What the simulator's trace shows for each write.
struct PreferenceWrite {
  enum class Kind { Set, DeleteAll };
  std::string_view store;  // "plain" or "obscured"
  Kind kind;
  std::string_view key;    // empty for DeleteAll
  std::string_view value;  // the value as text (FormatPreferenceValue); empty for DeleteAll
};

// What both stores share: presence, delete-all and the write notification.
class PreferenceStore {
 public:
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool HasKey(std::string_view key);
  void DeleteAll();
  // Raised after each set and each delete-all has reached the table.
  NotificationSource<const PreferenceWrite&>& Writes() { return writes_; }

 protected:
  PreferenceStore(std::string_view name, std::unique_ptr<EntryTable> table);
  ~PreferenceStore() = default;

  template <typename T>
  T Get(std::string_view key, T defaultValue);
  void Set(std::string_view key, PreferenceValue value);

 private:
  std::string_view name_;
  std::unique_ptr<EntryTable> table_;
  Notifier<const PreferenceWrite&> writes_;
};

class PlainPreferenceStore final : public PreferenceStore {
 public:
  explicit PlainPreferenceStore(std::unique_ptr<EntryTable> table);

  int32_t GetInt(std::string_view key, int32_t defaultValue);
  void SetInt(std::string_view key, int32_t value);
  float GetFloat(std::string_view key, float defaultValue);
  void SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view defaultValue);
  void SetString(std::string_view key, std::string_view value);
};

class ObscuredPreferenceStore final : public PreferenceStore {
 public:
  explicit ObscuredPreferenceStore(std::unique_ptr<EntryTable> table);

  int32_t GetInt(std::string_view key, int32_t defaultValue);
  void SetInt(std::string_view key, int32_t value);
  bool GetBool(std::string_view key, bool defaultValue);
  void SetBool(std::string_view key, bool value);
  std::string GetString(std::string_view key, std::string_view defaultValue);
  void SetString(std::string_view key, std::string_view value);
  double GetDouble(std::string_view key, double defaultValue);
  void SetDouble(std::string_view key, double value);
  uint64_t GetULong(std::string_view key, uint64_t defaultValue);
  void SetULong(std::string_view key, uint64_t value);
};

}  // namespace platform
