/*
 * Routes the typed getters and setters of both stores through one Get template and one Set, which
 * exchange variants with the entry table. A write goes to the table first and is then announced to
 * listeners under the store's name; reads announce nothing. The C++ type handed to Get or Set
 * selects the variant alternative, so a setter must pass exactly the type its getter asks for.
 */
#include "platform/prefs/preference_store.h"

#include <utility>

namespace platform {

// The name is kept as a view and must outlive the store; both derived classes pass string
// literals.
PreferenceStore::PreferenceStore(std::string_view name, std::unique_ptr<EntryTable> table)
    : name_(name), table_(std::move(table)) {}

bool PreferenceStore::HasKey(std::string_view key) { return table_->Contains(key); }

void PreferenceStore::DeleteAll() {
  table_->Clear();
  writes_.Notify({name_, PreferenceWrite::Kind::DeleteAll, {}, {}});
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

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
  table_->Put(key, value);
  ValueTextBuffer buffer;
  // The text points into `buffer` or `value`, which both end with this call, so a listener that
  // keeps it must copy it.
  writes_.Notify({name_, PreferenceWrite::Kind::Set, key, FormatPreferenceValue(value, buffer)});
}

PlainPreferenceStore::PlainPreferenceStore(std::unique_ptr<EntryTable> table)
    : PreferenceStore("plain", std::move(table)) {}

int32_t PlainPreferenceStore::GetInt(std::string_view key, int32_t defaultValue) { return Get(key, defaultValue); }
void PlainPreferenceStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }
float PlainPreferenceStore::GetFloat(std::string_view key, float defaultValue) { return Get(key, defaultValue); }
void PlainPreferenceStore::SetFloat(std::string_view key, float value) { Set(key, value); }
std::string PlainPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
  // The default becomes a std::string because that is the variant's text alternative; a
  // string_view is not one and Get could not look for it.
  return Get(key, std::string(defaultValue));
}
void PlainPreferenceStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

ObscuredPreferenceStore::ObscuredPreferenceStore(std::unique_ptr<EntryTable> table)
    : PreferenceStore("obscured", std::move(table)) {}

int32_t ObscuredPreferenceStore::GetInt(std::string_view key, int32_t defaultValue) { return Get(key, defaultValue); }
void ObscuredPreferenceStore::SetInt(std::string_view key, int32_t value) { Set(key, value); }
bool ObscuredPreferenceStore::GetBool(std::string_view key, bool defaultValue) { return Get(key, defaultValue); }
void ObscuredPreferenceStore::SetBool(std::string_view key, bool value) { Set(key, value); }
std::string ObscuredPreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
  return Get(key, std::string(defaultValue));
}
void ObscuredPreferenceStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}
double ObscuredPreferenceStore::GetDouble(std::string_view key, double defaultValue) { return Get(key, defaultValue); }
void ObscuredPreferenceStore::SetDouble(std::string_view key, double value) { Set(key, value); }
uint64_t ObscuredPreferenceStore::GetULong(std::string_view key, uint64_t defaultValue) {
  return Get(key, defaultValue);
}
void ObscuredPreferenceStore::SetULong(std::string_view key, uint64_t value) { Set(key, value); }

}  // namespace platform
