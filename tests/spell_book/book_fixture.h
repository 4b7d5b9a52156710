#pragma once
// A spell book in a test world: spell entities written as content (ranks of a test class with two
// statistics), the player's managers (gold, level), the catalogue with its defaults, the player
// panel, the overlay, and a book with one tab and one page per collection, rows and headings made
// from small templates, and the details panel with three statistics blocks. The shipped animation
// controllers and texts drive it, so triggers, badges and texts are the real ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/animation/animation_system.h"
#include "engine/animation/animator_controller_library.h"
#include "engine/core/content_library.h"
#include "engine/ui/sprite_catalogue.h"
#include "engine/ui/text_table.h"
#include "game/progression/items/item_manager.h"
#include "game/progression/player/player.h"
#include "game/services/audio_manager.h"
#include "game/spells/spell.h"
#include "game/spells/spell_collection.h"
#include "game/ui/battle/ui_fade.h"
#include "game/ui/battle/ui_player_panel.h"
#include "game/ui/menus/spell_book_details.h"
#include "game/ui/menus/spell_book_page.h"
#include "game/ui/menus/spell_book_panel.h"
#include "game/ui/menus/spell_book_row.h"
#include "tests/game_support/game_test_world.h"
#include "tests/support/temp_folder.h"

namespace booktest {

// Two statistics, marked "Power" then "Reach", so the book lists Cooldown, Reach, Power.
class TwoStatSpell : public game::Spell {
 public:
  int Power = 1;
  float Reach = 1;
};

struct SpellSpec {
  std::string key;
  int collection = 0;
  int minLevel = 1;
  std::vector<int> prices{100, 200, 300};
};

class BookTest : public ::testing::Test {
 protected:
  // `spells` written in this order (the catalogue's load order); the first of each collection in
  // `defaults` is granted.
  explicit BookTest(std::vector<SpellSpec> spells = DefaultSpells(), std::vector<std::string> defaults = {"Spark", "Wave"});
  ~BookTest() override;

  static std::vector<SpellSpec> DefaultSpells();

  game::SpellEntity* Spell(const std::string& key) const;
  // The rows of page `collection`, in their order on the page, and the texts of its headings there.
  std::vector<game::UiSpellPageRow*> Rows(int collection) const;
  game::UiSpellPageRow* Row(const std::string& key) const;
  // What the page shows, top to bottom: a spell's key, or a heading's text.
  std::vector<std::string> PageOutline(int collection) const;
  // The texts of a statistics block (rank 1 is block 0), top to bottom.
  std::vector<std::string> Block(int index) const;
  bool Shown(const engine::Component* c) const { return c && c->gameObject().ActiveSelf(); }
  bool BadgeShown(const engine::Ref<engine::Animator>& badge) const { return badge && badge->gameObject().ActiveSelf(); }
  void Seconds(float seconds);
  // Triggers set on any animator since the fixture was made, by name.
  int Triggered(const std::string& trigger) const;

  gametest::GameTestWorld game;
  engine::World& world = game.world;
  engine::AnimationSystem animation;
  engine::AnimatorControllerLibrary controllers;
  engine::TextTable texts;
  engine::SpriteCatalogue icons;  // the spells' icons, one per spell written
  testsupport::TempFolder folder{"spell-book"};
  engine::ContentLibrary library;

  game::ItemManager* items = nullptr;
  game::Player* player = nullptr;
  game::SpellCollection* catalogue = nullptr;
  game::UiPlayerPanel* playerPanel = nullptr;
  game::AudioManager* audio = nullptr;  // the error on its event channel, the chosen spell's sound on its interface one
  game::UiSpellBookPanel* book = nullptr;
  game::UiSpellPanel* details = nullptr;
  std::vector<game::UiAnimatedToggleSpellPanel*> tabs;
  std::vector<game::UiSpellPage*> pages;

 private:
  engine::GameObject& Element(const std::string& name, engine::GameObject* parent);
  engine::Animator& Animate(engine::GameObject& object, const std::string& controller);
  void MakeAudio();
  engine::GameObject& MakeRowTemplate(engine::GameObject& templates);
  engine::GameObject& MakeTextTemplate(const std::string& name, engine::GameObject& templates);
  void MakeBook(engine::GameObject& canvas, engine::GameObject& templates, int collections);
  void MakeDetails(engine::GameObject& canvas, engine::GameObject& templates);

  std::vector<std::string> triggers_;
  engine::Subscription onTrigger_;
};

}  // namespace booktest
