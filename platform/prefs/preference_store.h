#pragma once
// The two key-value preference stores that hold all of the game's progress and settings.
//
// Owns: the typed reads and writes of each store and the notification of every write. The plain store
// takes 32-bit ints, floats and texts; the obscured store 32-bit ints, bools, texts, doubles and
// unsigned 64-bit ints. The same key in both stores names two values. A key that is absent, or that
// holds a value of another type than asked for, reads as the caller's default; a set replaces the
// entry whatever type it held. Nothing is cached above the entry table: every write is visible to the
// next read and, for a store on disk, committed before the set returns, or, inside a batch, when the
// outermost batch ends: the writes of a batch reach the disk together or not at all.
// A write that could not be saved says so: the set (or the batch's end) returns false, the write
// notification carries the reason, and the write stays visible and unsaved until the next save point
// (the next set or batch end), which tries it again with its own writes.
// May call: its EntryTable (memory or SQLite), which handles damaged files on its own.
// Must not: throw, keep typed values of its own, or know any of the game's keys (those belong to the
// game's façade). Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
  std::string_view failure;  // empty when the write is on disk (or the store keeps nothing); else why not
};

// What both stores share: presence, delete-all and the write notification.
class PreferenceStore {
 public:
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool HasKey(std::string_view key);
  // False when the deletion could not be saved.
  bool DeleteAll();
  // Writes between the first BeginBatch and its matching EndBatch are committed as one, at that end.
  // Batches nest; only the outermost end commits. EndBatch is false when the batch was not saved.
  void BeginBatch();
  bool EndBatch();
  // Raised for each set and each delete-all once its commit has succeeded or failed: in order, a
  // write whose commit failed is told once with its failure and again, saved, once a later commit
  // has taken it.
  NotificationSource<const PreferenceWrite&>& Writes() { return writes_; }

 protected:
  PreferenceStore(std::string_view name, std::unique_ptr<EntryTable> table);
  ~PreferenceStore() = default;

  template <typename T>
  T Get(std::string_view key, T defaultValue);
  bool Set(std::string_view key, PreferenceValue value);

 private:
  struct Unsaved {
    PreferenceWrite::Kind kind;
    std::string key, value;
  };
  bool Record(Unsaved write);
  bool Flush();

  std::string_view name_;
  std::unique_ptr<EntryTable> table_;
  Notifier<const PreferenceWrite&> writes_;
  int batchDepth_ = 0;
  std::vector<Unsaved> unsaved_;  // in write order, since the last successful commit
  size_t toldFailed_ = 0;         // unsaved_ before this index have been told as failed

};

class PlainPreferenceStore final : public PreferenceStore {
 public:
  explicit PlainPreferenceStore(std::unique_ptr<EntryTable> table);

  int32_t GetInt(std::string_view key, int32_t defaultValue);
  bool SetInt(std::string_view key, int32_t value);
  float GetFloat(std::string_view key, float defaultValue);
  bool SetFloat(std::string_view key, float value);
  std::string GetString(std::string_view key, std::string_view defaultValue);
  bool SetString(std::string_view key, std::string_view value);
};

class ObscuredPreferenceStore final : public PreferenceStore {
 public:
  explicit ObscuredPreferenceStore(std::unique_ptr<EntryTable> table);

  int32_t GetInt(std::string_view key, int32_t defaultValue);
  bool SetInt(std::string_view key, int32_t value);
  bool GetBool(std::string_view key, bool defaultValue);
  bool SetBool(std::string_view key, bool value);
  std::string GetString(std::string_view key, std::string_view defaultValue);
  bool SetString(std::string_view key, std::string_view value);
  double GetDouble(std::string_view key, double defaultValue);
  bool SetDouble(std::string_view key, double value);
  uint64_t GetULong(std::string_view key, uint64_t defaultValue);
  bool SetULong(std::string_view key, uint64_t value);
};

}  // namespace platform
