#pragma once
// ===== Sprites ===================================================================================
// The interface's sprites by name, from content/sprites/sprites.json:
//   {"sprites": [{"name": "Panel", "file": "panel.svg", "size": [96, 96], "border": [32, 32, 32, 32]}, ...],
//    "textSprites": ["Gem", "Heart", "Star", "Coin", "Clock", "Skull"]}
// Each sprite is authored as a vector file beside the list; the build rasterises it at its `size` (in
// reference pixels) into <name>.png with rsvg-convert, and the window packs those files into one atlas
// (engine/render/sprite_atlas.h). `border` (left, bottom, right, top pixels) is what a sliced image
// keeps unstretched. `textSprites` is the sheet rich text's "<sprite=N>" counts into.
//
// The catalogue is read before scenes and templates, so a sprite name that is not in it is refused
// where it is written (SpriteNameCodec), naming the file, the object and the field.
//
// Owns: the names, sizes and borders. Main thread only.
// =================================================================================================
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/field_codecs.h"
#include "engine/math/math.h"
#include "engine/render/sprite_atlas.h"

namespace engine {

struct SpriteInfo {
  std::string name;
  std::string file;  // the vector source, relative to content/sprites
  Vec2 size;         // pixels, both at least 1
  Vec4 border;       // left, bottom, right, top pixels
};

class SpriteCatalogue {
 public:
  // Reads <contentDir>/sprites/sprites.json; a content folder without one has no sprites. Throws
  // ContentError naming the file, the sprite and the field. The loaded catalogue becomes the current one.
  void Load(const std::filesystem::path& contentDir);
  void Add(SpriteInfo sprite);  // for tests and tools
  void SetTextSprites(std::vector<std::string> names) { textSprites_ = std::move(names); }

  const SpriteInfo* Find(std::string_view name) const;
  const std::vector<SpriteInfo>& Sprites() const { return sprites_; }
  // The sprite "<sprite=N>" shows, or null when N is outside the sheet.
  const SpriteInfo* TextSprite(int index) const;

  // The catalogue content is checked against: the last one loaded or made current.
  static const SpriteCatalogue* Current();
  void MakeCurrent() const;

 private:
  std::vector<SpriteInfo> sprites_;
  std::unordered_map<std::string, size_t> byName_;
  std::vector<std::string> textSprites_;
};

// Reads every sprite's rasterised <name>.png from `rasterDir`; false with the reason when one is
// missing or not of the catalogue's size.
bool LoadSpritePixels(const SpriteCatalogue& catalogue, const std::filesystem::path& rasterDir,
                      std::vector<SpriteSource>& out, std::string& error);

// A field naming a sprite: empty for none, otherwise a name in the current catalogue.
struct SpriteNameCodec final : FieldTraits<std::string> {
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override;
  std::string TypeName() const override { return "sprite name"; }
};

}  // namespace engine
