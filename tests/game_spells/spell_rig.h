#pragma once
// A catalogue for the spell tests: spell entities written as content files and loaded into a content
// library (the current one), a SpellCollection with its defaults, a SpellsController, and a slot per
// collection that notes what the controller tells it. The entities' ranks are of a test spell class
// that counts its casts and otherwise runs the base step.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/content_library.h"
#include "game/progression/items/item.h"
#include "game/progression/items/item_manager.h"
#include "game/progression/player/player.h"
#include "game/spells/spell.h"
#include "game/spells/spell_collection.h"
#include "game/spells/spell_slot.h"
#include "game/spells/spells_controller.h"
#include "tests/game_spells/finger_rig.h"

namespace spellstest {

class CountingSpell : public game::Spell {
 public:
  int Strength = 1;  // a statistic of the class, for the spell book's list
  int casts = 0;
  void Activate(const game::GestureData& gesture) override {
    ++casts;
    Spell::Activate(gesture);
  }
};

class TestSlot : public game::SpellSlot {
 public:
  std::string icon;
  game::SpellEntity* spell = nullptr;
  float readiness = -1;
  bool textEnabled = false;
  std::string text;
  int fails = 0;

  void SetIcon(const std::string& sprite) override { icon = sprite; }
  void SetSpellEntity(game::SpellEntity* se) override { spell = se; }
  void SetCooldown(float r) override { readiness = r; }
  float Cooldown() const override { return 1 - readiness; }
  void SetCooldownTextEnabled(bool enabled) override { textEnabled = enabled; }
  void SetCooldownText(std::string_view t) override { text = std::string(t); }
  void Fail() override { ++fails; }
};

// Registers the gesture and spell types and CountingSpell ("Strength" marked "Strength", "{0}"), once.
void RegisterSpellTestTypes();

// A content folder of its own, removed with the rig.
class SpellContent {
 public:
  SpellContent();
  ~SpellContent();
  // An entity "assets/Spells/<key>.json" of CountingSpell ranks with the given cooldowns and prices.
  void Entity(const std::string& key, int collection, std::vector<float> cooldowns = {4, 3, 2},
              std::vector<int> prices = {100, 200, 300}, int minLevel = 1);
  void Write(const std::string& relativePath, const std::string& text) const;
  // Loads the folder into `library`, which becomes the current one, with a sprite catalogue holding
  // the entities' icons (one for the whole test program: the current catalogue must outlive a test).
  void Load(engine::ContentLibrary& library) const;
  const std::filesystem::path& Root() const { return root_; }

 private:
  std::filesystem::path root_;
};

// A battle world with fingers and gestures (GestureRig), a catalogue of the given content and the
// controller, with a test slot for each of collections 0 to 4.
class SpellRig : public GestureRig {
 public:
  // With the player's managers (gold, items, level), and a cooldown potion of `cooldownPercent`.
  explicit SpellRig(const SpellContent& content, const std::vector<std::string>& defaults,
                    bool withPlayer = false, std::optional<int> cooldownPercent = std::nullopt);

  game::SpellEntity* Entity(const std::string& key) const;
  CountingSpell& RankOf(const std::string& key, int rank) const;

  engine::ContentLibrary library;
  game::SpellCollection* catalogue = nullptr;
  game::SpellsController* controller = nullptr;
  std::vector<TestSlot*> slots;
  std::vector<game::CastReport> casts;
  game::ItemManager* items = nullptr;
  game::Player* player = nullptr;

 private:
  // The player's managers (gold and items, the battle tally with its level), created before the
  // controller so that their new-game handlers run first; with `cooldownPercent` a cooldown potion of
  // that percentage is chosen for the battle.
  void AddPlayer(std::optional<int> cooldownPercent);
  std::unique_ptr<game::PotionMultiplierItem> potion_;
};

}  // namespace spellstest
