#pragma once
// The game's texts by key, from every JSON file in content/texts/ (each one object of "Key": "text"),
// so that content names a text instead of spelling it out, and a text changes in one place:
//   content/texts/menus.json   {"PlayButton": "Play", "MissionTitle": "Mission {0}"}
//   {"type": "Text", "Key": "PlayButton"}
// Keys are unique across the files; every text is a string. A key that is not in the table is refused
// where content writes it (TextKeyCodec), naming the file, the object and the field; one that code
// composes is refused once the table has loaded (Require), with the arguments the code gives it.
#include <cstddef>
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/field_codecs.h"

namespace engine {

// A text that code looks up by its key and composes with `arguments` arguments ({0} to {n-1}).
struct TextNeed {
  std::string_view key;
  size_t arguments = 0;
};

// A key of the texts `Needs` lists, for the code that looks them up: a key missing from the list fails
// to compile, so the list the table is held against at load cannot fall behind the code.
template <const auto& Needs>
class ListedTextKey {
 public:
  consteval ListedTextKey(const char* key) : key_(key) {  // NOLINT: written as a literal where it is used
    bool listed = false;
    for (const TextNeed& need : Needs) listed = listed || need.key == key_;
    if (!listed) throw "the key is not in the list of texts this code needs";
  }
  std::string_view key() const { return key_; }

 private:
  std::string_view key_;
};

class TextTable {
 public:
  // Throws ContentError naming the file and the key. The loaded table becomes the current one.
  void Load(const std::filesystem::path& contentDir);
  void Add(std::string key, std::string text) { texts_[std::move(key)] = std::move(text); }  // tests and tools
  // Throws ContentError naming the texts folder and the key of a text that `who` needs and the table
  // lacks, or the file and the key of one with a placeholder beyond the arguments it is given.
  void Require(std::span<const TextNeed> needs, std::string_view who) const;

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
  std::map<std::string, std::string, std::less<>> fileOf_;  // as errors name it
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
