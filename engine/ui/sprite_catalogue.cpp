#include "engine/ui/sprite_catalogue.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "engine/core/quoted_start.h"
#include "engine/render/image.h"

namespace engine {
namespace {

const SpriteCatalogue*& CurrentCatalogue() {
  static const SpriteCatalogue* current = nullptr;
  return current;
}

float PositiveNumber(const nlohmann::json& v, bool allowZero) {
  if (!v.is_number()) throw FieldError("expected numbers, got " + JsonKind(v));
  const float f = v.get<float>();
  if (f < 0 || (!allowZero && f < 1) || f > 4096) throw FieldError(allowZero ? "expected numbers from 0 to 4096" : "expected numbers from 1 to 4096");
  return f;
}

}  // namespace

void SpriteCatalogue::Load(const std::filesystem::path& contentDir) {
  sprites_.clear();
  byName_.clear();
  textSprites_.clear();
  MakeCurrent();
  const std::filesystem::path file = contentDir / "sprites" / "sprites.json";
  if (!std::filesystem::exists(file)) return;
  const std::string shown = std::filesystem::relative(file, contentDir).generic_string();
  const nlohmann::json doc = ContentLibrary::ReadJson(file, contentDir);
  if (!doc.is_object()) throw ContentError(shown, "", "", "expected an object");
  for (auto it = doc.begin(); it != doc.end(); ++it)
    if (it.key() != "sprites" && it.key() != "textSprites")
      throw ContentError(shown, "", it.key(), "unknown field (expected \"sprites\" or \"textSprites\")");
  const nlohmann::json& list = doc.contains("sprites") ? doc["sprites"] : nlohmann::json::array();
  if (!list.is_array()) throw ContentError(shown, "", "sprites", "expected a list");
  for (size_t i = 0; i < list.size(); ++i) {
    const nlohmann::json& entry = list[i];
    const std::string where = "sprites[" + std::to_string(i) + "]";
    if (!entry.is_object()) throw ContentError(shown, where, "", "expected an object");
    SpriteInfo sprite;
    std::string field;
    try {
      for (auto f = entry.begin(); f != entry.end(); ++f) {
        field = f.key();
        const nlohmann::json& v = f.value();
        if (field == "name" || field == "file") {
          if (!v.is_string() || v.get<std::string>().empty()) throw FieldError("expected a text that is not empty");
          (field == "name" ? sprite.name : sprite.file) = v.get<std::string>();
        } else if (field == "size") {
          if (!v.is_array() || v.size() != 2) throw FieldError("expected [width, height]");
          sprite.size = {PositiveNumber(v[0], false), PositiveNumber(v[1], false)};
        } else if (field == "border") {
          if (!v.is_array() || v.size() != 4) throw FieldError("expected [left, bottom, right, top]");
          sprite.border = {PositiveNumber(v[0], true), PositiveNumber(v[1], true), PositiveNumber(v[2], true),
                           PositiveNumber(v[3], true)};
        } else {
          throw FieldError("unknown field (expected name, file, size or border)");
        }
      }
      field = "name";
      if (sprite.name.empty()) throw FieldError("missing");
      // The name is also the rasterised file's: letters, digits and "_" only, so it stays in its folder.
      if (!std::all_of(sprite.name.begin(), sprite.name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
          }))
        throw FieldError("expected letters, digits and \"_\" only, got '" + QuotedStart(sprite.name) + "'");
      if (byName_.count(sprite.name)) throw FieldError("a second sprite named '" + sprite.name + "'");
      field = "file";
      if (sprite.file.empty()) throw FieldError("missing");
      if (sprite.file.find("..") != std::string::npos || sprite.file.front() == '/')
        throw FieldError("must name a file beside the list");
      // Nor through a link: what the build rasterises is a file of the sprites folder itself.
      std::error_code ec;
      const std::filesystem::path folder = std::filesystem::canonical(file.parent_path(), ec);
      const std::filesystem::path source = std::filesystem::canonical(file.parent_path() / sprite.file, ec);
      if (ec || !std::filesystem::is_regular_file(source)) throw FieldError("no such file '" + QuotedStart(sprite.file) + "'");
      const auto inside = std::mismatch(folder.begin(), folder.end(), source.begin(), source.end());
      if (inside.first != folder.end()) throw FieldError("must name a file inside the sprites folder, not through a link out of it");
      field = "size";
      if (sprite.size == Vec2{}) throw FieldError("missing");
      field = "border";
      if (sprite.border.x + sprite.border.z > sprite.size.x || sprite.border.y + sprite.border.w > sprite.size.y)
        throw FieldError("borders wider than the sprite");
    } catch (const FieldError& e) {
      throw ContentError(shown, sprite.name.empty() ? where : sprite.name, field, e.what());
    }
    Add(std::move(sprite));
  }
  if (doc.contains("textSprites")) {
    const nlohmann::json& names = doc["textSprites"];
    if (!names.is_array()) throw ContentError(shown, "", "textSprites", "expected a list of sprite names");
    for (size_t i = 0; i < names.size(); ++i) {
      if (!names[i].is_string() || !Find(names[i].get<std::string>()))
        throw ContentError(shown, "", "textSprites[" + std::to_string(i) + "]", "expected the name of a sprite in the list");
      textSprites_.push_back(names[i].get<std::string>());
    }
  }
}

void SpriteCatalogue::Add(SpriteInfo sprite) {
  byName_[sprite.name] = sprites_.size();
  sprites_.push_back(std::move(sprite));
}

const SpriteInfo* SpriteCatalogue::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : &sprites_[it->second];
}

const SpriteInfo* SpriteCatalogue::TextSprite(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= textSprites_.size()) return nullptr;
  return Find(textSprites_[static_cast<size_t>(index)]);
}

const SpriteCatalogue* SpriteCatalogue::Current() { return CurrentCatalogue(); }
void SpriteCatalogue::MakeCurrent() const { CurrentCatalogue() = this; }

bool LoadSpritePixels(const SpriteCatalogue& catalogue, const std::filesystem::path& rasterDir,
                      std::vector<SpriteSource>& out, std::string& error) {
  out.clear();
  for (const SpriteInfo& sprite : catalogue.Sprites()) {
    SpriteSource source{sprite.name, {}};
    if (!ReadPng((rasterDir / (sprite.name + ".png")).string(), source.pixels, error)) return false;
    if (static_cast<float>(source.pixels.width) != sprite.size.x ||
        static_cast<float>(source.pixels.height) != sprite.size.y) {
      error = "sprite '" + sprite.name + "': its rasterised file is not of the listed size; rebuild";
      return false;
    }
    out.push_back(std::move(source));
  }
  return true;
}

void SpriteNameCodec::Load(const nlohmann::json& value, void* field, LoadContext& ctx) const {
  FieldTraits<std::string>::Load(value, field, ctx);
  const std::string& name = *static_cast<const std::string*>(field);
  if (name.empty()) return;
  const SpriteCatalogue* catalogue = SpriteCatalogue::Current();
  if (!catalogue || !catalogue->Find(name))
    throw FieldError("no sprite named '" + name + "' in sprites/sprites.json");
}

}  // namespace engine
