/*
 * Builds a small spell world out of a few keys, cooldowns and prices. SpellContent writes them as
 * entity files into a temporary folder and loads that folder into a library, from which SpellRig
 * fetches its entities and ranks. The types must be registered before the load, because the files
 * name their classes. Objects are created dormant, filled in, and then activated, with the slots
 * ahead of the catalogue and controller. Registered types and icons are shared by the whole
 * process, while a content folder lasts as long as its SpellContent.
 */
#include "tests/game_spells/spell_rig.h"

#include <atomic>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

#include "engine/core/reflection.h"
#include "engine/ui/sprite_catalogue.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/gestures/register_gestures.h"
#include "game/spells/register_spells.h"
#include "game/spells/spell_class_builder.h"

namespace spellstest {

void RegisterSpellTestTypes() {
  // The initialiser of a local static runs once per process, so each test may call this freely
  // without registering a type twice.
  static const bool registered = [] {
    engine::TypeRegistry& r = engine::TypeRegistry::Global();
    game::RegisterGestureTypes(r);
    game::RegisterSpellTypes(r);
    game::RegisterSpellClass<CountingSpell>(r, "CountingSpell").Stat("Strength", &CountingSpell::Strength, {"Strength", "{0}"});
    r.Component<TestSlot>("TestSlot").Base<game::SpellSlot>();
    return true;
  }();
  (void)registered;
}

SpellContent::SpellContent() {
  // The process id separates test programs running at the same time, and the counter separates
  // folders within one program.
  static std::atomic<int> next{0};
  root_ = std::filesystem::temp_directory_path() /
          fmt::format("skelvane-spells-test-{}-{}", static_cast<long>(::getpid()), next++) / "content";
  std::filesystem::create_directories(root_);
  Write("scenes/scenes.json", R"({"scenes": []})");
}

namespace {

engine::SpriteCatalogue& SpellIcons() {
  static engine::SpriteCatalogue* icons = new engine::SpriteCatalogue();
  return *icons;
}

}  // namespace

SpellContent::~SpellContent() {
  std::error_code ignored;
  // Removes the numbered folder above "content" as well. The overload with an error code is used
  // so that a failed removal does not throw out of a destructor.
  std::filesystem::remove_all(root_.parent_path(), ignored);
}

void SpellContent::Write(const std::string& relativePath, const std::string& text) const {
  std::filesystem::path file = root_ / relativePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

void SpellContent::Entity(const std::string& key, int collection, std::vector<float> cooldowns, std::vector<int> prices,
                          int minLevel) {
  std::string levels;
  // The cooldowns decide how many ranks are written. A rank without a price costs 100, and
  // Strength is the rank number, so the second rank gets 2.
  for (size_t i = 0; i < cooldowns.size(); ++i)
    levels += fmt::format(R"({}{{"type": "CountingSpell", "Cooldown": {}, "Price": {}, "Strength": {}}})", i ? ", " : "",
                          cooldowns[i], i < prices.size() ? prices[i] : 100, i + 1);
  // The icons outlive a single test, so a key used by an earlier test is already present and is
  // not added again.
  if (!SpellIcons().Find("icon_" + key)) SpellIcons().Add({"icon_" + key, "icon.svg", {8, 8}, {}});
  Write("assets/Spells/" + key + ".json",
        fmt::format(R"({{"type": "SpellEntity", "Name": "{0} spell", "Key": "{0}", "Icon": "icon_{0}", "CollectionIndex": {1},
                       "MinLevelPlayer": {2}, "Levels": [{3}]}})",
                    key, collection, minLevel, levels));
}

void SpellContent::Load(engine::ContentLibrary& library) const {
  SpellIcons().MakeCurrent();
  library.Load(root_);
}

SpellRig::SpellRig(const SpellContent& content, const std::vector<std::string>& defaults, bool withPlayer,
                   std::optional<int> cooldownPercent) {
  RegisterSpellTestTypes();
  content.Load(library);
  if (withPlayer) AddPlayer(cooldownPercent);
  game::SpellsController::OnCastEvent().Subscribe([this](const game::CastReport& c) { casts.push_back(c); });

  engine::GameObject& spells = w.Dormant("Spells");
  catalogue = &spells.AddComponent<game::SpellCollection>();
  for (const std::string& key : defaults)
    catalogue->DefaultEntities.emplace_back(key.empty() ? nullptr : Entity(key));
  controller = &spells.AddComponent<game::SpellsController>();
  for (int i = 0; i < game::SpellsController::kCollections; ++i) {
    engine::GameObject& slot = w.Dormant(fmt::format("Slot{}", i));
    TestSlot& s = slot.AddComponent<TestSlot>();
    s.SpellCollectionIndex = i;
    slots.push_back(&s);
  }
  // The slots are woken first so that they are already active when the catalogue and the
  // controller start.
  for (TestSlot* s : slots) s->gameObject().SetActive(true);
  spells.SetActive(true);
}

void SpellRig::AddPlayer(std::optional<int> cooldownPercent) {
  engine::GameObject& managers = w.Dormant("Player");
  items = &managers.AddComponent<game::ItemManager>();
  player = &managers.AddComponent<game::Player>();
  if (cooldownPercent) {
    potion_ = std::make_unique<game::PotionMultiplierItem>();
    potion_->name = "CooldownPotion";
    potion_->MultiplierType = game::PotionMultiplierType::COOLDOWN;
    potion_->MultiplierPercent = *cooldownPercent;
    // The list gets a plain pointer; the rig keeps the potion alive through potion_. The amount
    // saved below uses the same name as the potion.
    items->CurrentActiveItems.emplace_back(potion_.get());
    game::VellPlayerPrefs::SetItemAmount("CooldownPotion", 1);
  }
  managers.SetActive(true);
}

game::SpellEntity* SpellRig::Entity(const std::string& key) const {
  return dynamic_cast<game::SpellEntity*>(library.Asset("Spells", key));
}

// Ranks count from 1 and the key must exist, since the entity is dereferenced unchecked. A rank of
// another class throws std::bad_cast.
CountingSpell& SpellRig::RankOf(const std::string& key, int rank) const {
  return dynamic_cast<CountingSpell&>(*Entity(key)->Rank(rank));
}

}  // namespace spellstest
