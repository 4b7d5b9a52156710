/*
 * Gathers the texts of a folder's JSON files into one map by key, with a second map from key to
 * file that serves only error messages. Load makes the table current, and the codecs and Lookup
 * then read it through that shared pointer. Content keys are checked as their fields load, while
 * keys used by code are checked by calling Require after Load.
 */
#include "engine/ui/text_table.h"

#include "engine/core/context.h"

#include <algorithm>
#include <vector>

#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "engine/core/json_reader.h"
#include "engine/ui/composite_format.h"

namespace engine {
namespace {

// Holds an address without owning the table, which must outlive its use as the current one.
const TextTable*& CurrentTable() {
  static InContext<const TextTable*> current{nullptr};
  return current();
}

constexpr const char* kFolder = "texts";

// Within the content folder, as the sprite catalogue names its files.
std::string Shown(const std::filesystem::path& path, const std::filesystem::path& contentDir) {
  return std::filesystem::relative(path, contentDir).generic_string();
}

}  // namespace

void TextTable::Load(const std::filesystem::path& contentDir) {
  texts_.clear();
  fileOf_.clear();
  // Done before the folder is looked for, so a missing folder leaves an empty table current.
  MakeCurrent();
  const std::filesystem::path folder = contentDir / kFolder;
  if (!std::filesystem::is_directory(folder)) return;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified; sorting makes a repeated key be reported against the same file
  // on every run.
  std::sort(files.begin(), files.end());
  for (const std::filesystem::path& file : files) {
    const std::string shown = Shown(file, contentDir);
    const nlohmann::json doc = ContentLibrary::ReadJson(file, contentDir);
    const JsonReader table(doc, shown);
    table.ExpectObject("an object of \"Key\": \"text\"");
    for (const auto& [key, value] : doc.items()) {
      std::string text = table.Required(key).Text(/*mayBeEmpty=*/true);
      // Tested before the maps are written, since assigning would silently replace the earlier
      // text.
      if (auto seen = fileOf_.find(key); seen != fileOf_.end()) table.FailAt(key, "the key is already used in " + seen->second);
      fileOf_[key] = shown;
      texts_[key] = std::move(text);
    }
  }
}

void TextTable::Require(std::span<const TextNeed> needs, std::string_view who) const {
  for (const TextNeed& need : needs) {
    const std::string key(need.key);
    auto it = texts_.find(need.key);
    if (it == texts_.end())
      throw ContentError(kFolder, key, "", "no text of this key; " + std::string(who) + " need it");
    // An empty result means no fault: "Mission {0}" passes with one argument and is refused with
    // none.
    if (const std::string fault = CompositeFormatFault(it->second, need.arguments); !fault.empty()) {
      auto file = fileOf_.find(need.key);
      // A text put in by Add has no file on record, so the folder is named instead.
      throw ContentError(file == fileOf_.end() ? kFolder : file->second, key, "", fault);
    }
  }
}

std::string TextTable::Get(std::string_view key) const {
  auto it = texts_.find(key);
  // A missing key shows as, say, [PlayButton], which is easy to spot on screen; Lookup gives the
  // same form when no table is current.
  return it == texts_.end() ? "[" + std::string(key) + "]" : it->second;
}

const TextTable* TextTable::Current() { return CurrentTable(); }
std::string TextTable::Lookup(std::string_view key) {
  const TextTable* table = Current();
  return table ? table->Get(key) : "[" + std::string(key) + "]";
}
void TextTable::MakeCurrent() const { CurrentTable() = this; }

void TextKeyCodec::Load(const nlohmann::json& value, void* field, LoadContext& ctx) const {
  FieldTraits<std::string>::Load(value, field, ctx);
  const std::string& key = *static_cast<const std::string*>(field);
  if (key.empty()) return;
  const TextTable* table = TextTable::Current();
  if (!table || !table->Has(key)) throw FieldError("no text with the key '" + key + "' in texts/");
}

void TextOfKeyCodec::Load(const nlohmann::json& value, void* field, LoadContext& ctx) const {
  static const TextKeyCodec key;
  key.Load(value, field, ctx);
  auto& text = *static_cast<std::string*>(field);
  // The check above has thrown unless a table is current and has the key, so the pointer can be
  // used directly. Get returns its own string, so the field can be both the key read and the text
  // written.
  if (!text.empty()) text = TextTable::Current()->Get(text);
}

}  // namespace engine
