#pragma once
// The game's texts by key, from every JSON file in content/texts/ (each one object of "Key": "text"),
// so that content names a text instead of spelling it out, and a text changes in one place:
//   content/texts/menus.json   {"PlayButton": "Play", "MissionTitle": "Mission {0}"}
//   {"type": "Text", "Key": "PlayButton"}
// Keys are unique across the files; every text is a string. A key that is not in the table is refused
// where content writes it (TextKeyCodec), naming the file, the object and the field.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/field_codecs.h"

namespace engine {

class TextTable {
 public:
  // Throws ContentError naming the file and the key. The loaded table becomes the current one.
  void Load(const std::filesystem::path& contentDir);
  void Add(std::string key, std::string text) { texts_[std::move(key)] = std::move(text); }  // tests and tools

  bool Has(std::string_view key) const { return texts_.find(key) != texts_.end(); }
  // The text of `key`; the key itself, in brackets, when there is none (content checked at load
  // never shows one).
  std::string Get(std::string_view key) const;

  static const TextTable* Current();
  // The current table's text of `key`; the key in brackets while no table is loaded.
  static std::string Lookup(std::string_view key);
  void MakeCurrent() const;

 private:
  std::map<std::string, std::string, std::less<>> texts_;
};

// A field naming a text of the table; empty for none.
struct TextKeyCodec final : FieldTraits<std::string> {
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override;
  std::string TypeName() const override { return "text key"; }
};

// A field that content gives as a key of the table and that holds the key's text once loaded (a data
// asset's display name): readers get the text, the content names it. Empty for none.
struct TextOfKeyCodec final : FieldTraits<std::string> {
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override;
  std::string TypeName() const override { return "text key"; }
};

}  // namespace engine
