#include "engine/ui/text_table.h"

#include <algorithm>
#include <vector>

#include "engine/core/content_error.h"
#include "engine/core/content_library.h"

namespace engine {
namespace {

const TextTable*& CurrentTable() {
  static const TextTable* current = nullptr;
  return current;
}

}  // namespace

void TextTable::Load(const std::filesystem::path& contentDir) {
  texts_.clear();
  MakeCurrent();
  const std::filesystem::path folder = contentDir / "texts";
  if (!std::filesystem::is_directory(folder)) return;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  std::map<std::string, std::string, std::less<>> fileOf;
  for (const std::filesystem::path& file : files) {
    const std::string shown = std::filesystem::relative(file, contentDir).generic_string();
    const nlohmann::json doc = ContentLibrary::ReadJson(file, contentDir);
    if (!doc.is_object()) throw ContentError(shown, "", "", "expected an object of \"Key\": \"text\"");
    for (auto it = doc.begin(); it != doc.end(); ++it) {
      if (!it.value().is_string()) throw ContentError(shown, "", it.key(), "expected a text, got " + JsonKind(it.value()));
      if (auto seen = fileOf.find(it.key()); seen != fileOf.end())
        throw ContentError(shown, "", it.key(), "the key is already used in " + seen->second);
      fileOf[it.key()] = shown;
      texts_[it.key()] = it.value().get<std::string>();
    }
  }
}

std::string TextTable::Get(std::string_view key) const {
  auto it = texts_.find(key);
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
  if (!text.empty()) text = TextTable::Current()->Get(text);
}

}  // namespace engine
