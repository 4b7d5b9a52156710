/*
 * Reads the sprite list into a vector in file order, with a map from name to index, and answers
 * lookups from those two. Loading takes two passes, because the text sheet may hold only names
 * that the first pass has added. A catalogue also makes itself the current one, which the field
 * codec consults, so it has to be loaded before content that names sprites. The rasterised
 * pictures are read separately and held against the listed sizes.
 */
#include "engine/ui/sprite_catalogue.h"

#include "engine/core/context.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "engine/core/json_reader.h"
#include "engine/render/image.h"

namespace engine {
namespace {

// A bare pointer that owns nothing: the catalogue made current must stay alive at the same address
// for as long as it is looked up here.
const SpriteCatalogue*& CurrentCatalogue() {
  static InContext<const SpriteCatalogue*> current{nullptr};
  return current();
}

// `count` numbers from `least` to 4096 (pixels), as a list.
std::vector<float> Pixels(const JsonReader& list, size_t count, float least, const char* shape) {
  if (!list.Json().is_array() || list.Json().size() != count) list.Fail(std::string("expected ") + shape);
  const std::string range = least > 0 ? "expected numbers from 1 to 4096" : "expected numbers from 0 to 4096";
  std::vector<float> out;
  for (size_t i = 0; i < count; ++i) {
    // The kind is tested before Number() reads it, so that the message can give both the range and
    // what was found instead.
    if (!list.Json()[i].is_number()) list.Fail(range + ", got " + JsonKind(list.Json()[i]));
    const double v = list[i].Number();
    if (v < least || v > 4096) list.Fail(range);
    out.push_back(static_cast<float>(v));
  }
  return out;
}

}  // namespace

// Starts from nothing and becomes current before looking for the list, so a content folder without
// one leaves an empty catalogue in force, not the previous one.
void SpriteCatalogue::Load(const std::filesystem::path& contentDir) {
  sprites_.clear();
  byName_.clear();
  textSprites_.clear();
  MakeCurrent();
  const std::filesystem::path file = contentDir / "sprites" / "sprites.json";
  if (!std::filesystem::exists(file)) return;
  const std::string shown = std::filesystem::relative(file, contentDir).generic_string();
  const nlohmann::json doc = ContentLibrary::ReadJson(file, contentDir);
  const JsonReader root(doc, shown);
  root.OnlyKeys({"sprites", "textSprites"});
  if (const std::optional<JsonReader> list = root.Optional("sprites")) {
    for (size_t i = 0; i < list->Size(); ++i) {
      const JsonReader entry = (*list)[i];
      entry.OnlyKeys({"name", "file", "size", "border"});
      SpriteInfo info;
      info.name = entry.Required("name").Text();
      // From here on the sprite is named by its name.
      const JsonReader sprite = entry.Within(info.name);
      // Tested here because Add would simply point the name at the later sprite.
      if (byName_.count(info.name)) sprite.FailAt("name", "a second sprite named '" + info.name + "'");
      info.file = sprite.Required("file").Text();
      if (info.file.find("..") != std::string::npos || info.file.front() == '/')
        sprite.FailAt("file", "must name a file beside the list");
      if (!std::filesystem::exists(file.parent_path() / info.file)) sprite.FailAt("file", "no such file '" + info.file + "'");
      const std::vector<float> size = Pixels(sprite.Required("size"), 2, 1, "[width, height]");
      info.size = {size[0], size[1]};
      if (const std::optional<JsonReader> border = sprite.Optional("border")) {
        const std::vector<float> b = Pixels(*border, 4, 0, "[left, bottom, right, top]");
        info.border = {b[0], b[1], b[2], b[3]};
      }
      // Opposite borders may meet but not overlap: on a width of 96, 48 and 48 pass with no middle
      // left to stretch, while 48 and 49 are refused.
      if (info.border.x + info.border.z > info.size.x || info.border.y + info.border.w > info.size.y)
        sprite.FailAt("border", "borders wider than the sprite");
      Add(std::move(info));
    }
  }
  if (const std::optional<JsonReader> names = root.Optional("textSprites")) {
    names->ExpectArray("a list of sprite names");
    for (size_t i = 0; i < names->Size(); ++i) {
      const JsonReader name = (*names)[i];
      if (!name.Json().is_string() || !Find(name.Json().get_ref<const std::string&>()))
        name.Fail("expected the name of a sprite in the list");
      textSprites_.push_back(name.Json().get<std::string>());
    }
  }
}

void SpriteCatalogue::Add(SpriteInfo sprite) {
  // The size before the push is the index the sprite is about to get, and its name must be read
  // before the move. Indexes stay right when the vector grows, where pointers would not.
  byName_[sprite.name] = sprites_.size();
  sprites_.push_back(std::move(sprite));
}

// The result points into the vector, so a later Add or Load can leave it dangling.
const SpriteInfo* SpriteCatalogue::Find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : &sprites_[it->second];
}

const SpriteInfo* SpriteCatalogue::TextSprite(int index) const {
  // Text finds the length of the sheet by counting up until this gives null.
  if (index < 0 || static_cast<size_t>(index) >= textSprites_.size()) return nullptr;
  return Find(textSprites_[static_cast<size_t>(index)]);
}

const SpriteCatalogue* SpriteCatalogue::Current() { return CurrentCatalogue(); }
void SpriteCatalogue::MakeCurrent() const { CurrentCatalogue() = this; }

bool LoadSpritePixels(const SpriteCatalogue& catalogue, const std::filesystem::path& rasterDir,
                      std::vector<SpriteSource>& out, std::string& error) {
  // The pictures keep the catalogue's order. After a failure `out` still holds those read before
  // it.
  out.clear();
  for (const SpriteInfo& sprite : catalogue.Sprites()) {
    SpriteSource source{sprite.name, {}};
    if (!ReadPng((rasterDir / (sprite.name + ".png")).string(), source.pixels, error)) return false;
    // The comparison is exact: 96 pixels match a listed 96, but no file matches a listed 95.5.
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
  // An empty name passes even with no catalogue; any other is refused when none is current.
  if (name.empty()) return;
  const SpriteCatalogue* catalogue = SpriteCatalogue::Current();
  if (!catalogue || !catalogue->Find(name))
    throw FieldError("no sprite named '" + name + "' in sprites/sprites.json");
}

}  // namespace engine
