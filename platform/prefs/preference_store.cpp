#include "platform/prefs/preference_store.h"

#include <utility>

namespace platform {

// The name is kept as a view and must outlive the store; both derived classes pass string
// literals.
PreferenceStore::PreferenceStore(std::string_view name, std::unique_ptr<EntryTable> table)
    : name_(name), table_(std::move(table)) {}

bool PreferenceStore::HasKey(std::string_view key) { return table_->Contains(key); }

bool PreferenceStore::DeleteAll() {
  table_->Clear();
  return Record({PreferenceWrite::Kind::DeleteAll, {}, {}});
}

void PreferenceStore::BeginBatch() { ++batchDepth_; }

bool PreferenceStore::EndBatch() {
  if (batchDepth_ == 0) return true;
  return --batchDepth_ > 0 || Flush();
}

bool PreferenceStore::Record(Unsaved write) {
  unsaved_.push_back(std::move(write));
  return batchDepth_ > 0 || Flush();
}

bool PreferenceStore::Flush() {
  if (unsaved_.empty()) return true;
  const std::string failure = table_->Flush();
  auto tell = [this](const Unsaved& w, std::string_view why) {
    writes_.Notify({name_, w.kind, w.key, w.value, why});
  };
  if (failure.empty()) {
    std::vector<Unsaved> saved = std::move(unsaved_);
    unsaved_.clear();
    toldFailed_ = 0;
    for (const Unsaved& w : saved) tell(w, {});
    return true;
  }
  // Told once as failed; the next commit that takes them tells them again as saved.
  const size_t from = toldFailed_;
  toldFailed_ = unsaved_.size();
  for (size_t i = from; i < toldFailed_; ++i) tell(unsaved_[i], failure);
  return false;
}

template <typename T>
T PreferenceStore::Get(std::string_view key, T defaultValue) {
  std::optional<PreferenceValue> stored = table_->Find(key);
  if (stored) {
    // get_if matches the exact type and converts nothing: an int 5 asked for as a float gives the
    // default. The move empties only the local copy, not the table's entry.
    if (auto* value = std::get_if<T>(&*stored)) return std::move(*value);
  }
  return defaultValue;
}

bool PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  table_->Put(key, value);
  ValueTextBuffer buffer;
  return Record({PreferenceWrite::Kind::Set, std::string(key), std::string(FormatPreferenceValue(value, buffer))});
}

PlainPreferenceStore::PlainPreferenceStore(std::unique_ptr<EntryTable> table)
    : PreferenceStore("plain", std::move(table)) {}

int32_t PlainPreferenceStore::GetInt(std::string_view key, int32_t defaultValue) { return Get(key, defaultValue); }
bool PlainPreferenceStore::SetInt(std::string_view key, int32_t value) { return Set(key, value); }
float PlainPreferenceStore::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
bool PlainPreferenceStore::SetFloat(std::string_view key, float value) { return Set(key, value); }
std::string PlainPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
  return Get(key, std::string(defaultValue));
}
bool PlainPreferenceStore::SetString(std::string_view key, std::string_view value) { return Set(key, std::string(value)); }

ObscuredPreferenceStore::ObscuredPreferenceStore(std::unique_ptr<EntryTable> table)
    : PreferenceStore("obscured", std::move(table)) {}

int32_t ObscuredPreferenceStore::GetInt(std::string_view key, int32_t defaultValue) { return Get(key, defaultValue); }
bool ObscuredPreferenceStore::SetInt(std::string_view key, int32_t value) { return Set(key, value); }
bool ObscuredPreferenceStore::GetBool(std::string_view key, bool defaultValue) { return Get(key, defaultValue); }
bool ObscuredPreferenceStore::SetBool(std::string_view key, bool value) { return Set(key, value); }
std::string ObscuredPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
  return Get(key, std::string(defaultValue));
}
bool ObscuredPreferenceStore::SetString(std::string_view key, std::string_view value) {
  return Set(key, std::string(value));
}
double ObscuredPreferenceStore::GetDouble(std::string_view key, double defaultValue) { return Get(key, defaultValue); }
bool ObscuredPreferenceStore::SetDouble(std::string_view key, double value) { return Set(key, value); }
uint64_t ObscuredPreferenceStore::GetULong(std::string_view key, uint64_t defaultValue) {
  return Get(key, defaultValue);
}
bool ObscuredPreferenceStore::SetULong(std::string_view key, uint64_t value) { return Set(key, value); }

}  // namespace platform
