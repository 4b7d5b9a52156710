// The item catalogue as the game ships it (every potion type at several strengths, cooldowns
// shortened, icons named, daily gifts drawn from it), and item content refused with its file, object
// and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "app/common/game_host.h"
#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "engine/ui/sprite_catalogue.h"
#include "progression_fixture.h"
#include "tests/support/temp_folder.h"

using game::PotionMultiplierType;

namespace {

// The game as it starts: its content, its scenes, its managers.
class ShippedCatalogue : public testing::Test {
 protected:
  // Tests see the game only after its scenes are built. The loop is capped at 600 steps of 1/60
  // second, ten seconds of game time, so a scene that never finishes loading ends in failed
  // assertions instead of a hang.
  ShippedCatalogue() : host(Options(save)) {
    host.Prepare();
    host.world().MakeCurrent();
    host.Start();
    // The scenes build over a few frames, one after another.
    for (int frame = 0; frame < 600 && !host.Loaded(); ++frame) host.Step(1.0f / 60.0f);
    // The instance is fetched after loading because the manager comes from a scene. It is null if
    // none was built, which is why each test asserts it before use.
    items = game::ItemManager::Instance();
  }
  // It is static because it runs in the initialiser list, before the host exists. The save folder
  // is a temporary one, so running the tests leaves a player's own progress alone.
  static app::RunOptions Options(const testsupport::TempFolder& save) {
    app::RunOptions options;
    options.contentDir = (std::filesystem::path(SKELVANE_SOURCE_DIR) / "content").string();
    options.saveDir = save.Path("save").string();
    return options;
  }
  // The order of these members matters: the folder must exist before the host that is given its
  // path, and the host before the reference taken from it. Destruction runs the other way, so the
  // host is gone before its folder is removed.
  testsupport::TempFolder save{"catalogue"};
  app::GameHost host;
  game::ItemManager* items = nullptr;
  const engine::ContentLibrary& content = host.content();
};

// Cooldown potions carry negative percentages and the other types positive ones, so order is
// judged by magnitude: -10 followed by -25 is ascending. Two potions of equal strength fail, since
// the comparison is strict.
TEST_F(ShippedCatalogue, EveryPotionTypeComesInSeveralStrengthsInAscendingOrder) {
  ASSERT_NE(items, nullptr) << "the Game scene holds the ItemManager";
  for (PotionMultiplierType type : {PotionMultiplierType::GOLD, PotionMultiplierType::EXPERIENCE,
                                    PotionMultiplierType::SCORE, PotionMultiplierType::COOLDOWN}) {
    const auto potions = items->GetPotionByType(type);
    // With fewer than two potions the order check in the loop would compare nothing and pass.
    ASSERT_GE(potions.size(), 2u) << game::ToString(type);
    for (size_t i = 0; i < potions.size(); ++i) {
      const int percent = potions[i]->MultiplierPercent;
      if (type == PotionMultiplierType::COOLDOWN) {
        EXPECT_LT(percent, 0) << potions[i]->name;
      } else {
        EXPECT_GT(percent, 0) << potions[i]->name;
      }
      // The potion screen lists them weakest first.
      if (i > 0) {
        EXPECT_GT(std::abs(percent), std::abs(potions[i - 1]->MultiplierPercent)) << potions[i]->name;
      }
    }
  }
}

// The two sets must match in both directions: an asset missing from the authored list fails, and
// so does a listed item that is not in the folder. A new item therefore needs its file and its
// list entry together.
TEST_F(ShippedCatalogue, TheAuthoredListHoldsEveryItemOfTheFolderWithAnIconEach) {
  ASSERT_NE(items, nullptr);
  std::set<std::string> listed;
  for (const game::Item* item : items->Items()) {
    listed.insert(item->name);
    EXPECT_FALSE(item->Icon.empty()) << item->name;
  }
  std::set<std::string> inFolder;
  for (const engine::DataAsset* asset : content.AssetsIn("Items")) inFolder.insert(asset->name);
  EXPECT_EQ(listed, inFolder) << "an item left out of the list could never be offered";
  EXPECT_FALSE(items->GoldIcon.empty());
  EXPECT_FALSE(items->ExpIcon.empty());
}

// The 50 is tied to the shipped asset, so rebalancing GoldPotion means changing this line too. An
// unknown name gives null rather than an error, and callers have to check for it.
TEST_F(ShippedCatalogue, ItemsAreFoundByNameAndType) {
  ASSERT_NE(items, nullptr);
  const auto* potion = items->GetItemByName<game::PotionMultiplierItem>("GoldPotion");
  ASSERT_NE(potion, nullptr);
  EXPECT_EQ(potion->MultiplierPercent, 50);
  EXPECT_EQ(items->GetItemByName("NoSuchThing"), nullptr);
}

// The many draws keep chance from deciding the result: with independent draws, a gift that comes
// up once in 50 would be absent from all 400 only about 0.03% of the time. The null check precedes
// the count because the gift's name is read there.
TEST_F(ShippedCatalogue, DailyGiftsAreDrawnFromTheirCandidates) {
  ASSERT_NE(items, nullptr);
  std::map<std::string, int> drawn;
  for (int i = 0; i < 400; ++i) {
    const game::Item* gift = items->GetRetentionReward();
    ASSERT_NE(gift, nullptr);
    ++drawn[gift->name];
  }
  EXPECT_GE(drawn.size(), 4u) << "several kinds of gift come up";
  for (const auto& [name, count] : drawn) EXPECT_NE(items->GetItemByName(name), nullptr) << name;
}

// The name serves as both the test's name and its temporary folder's, so it must be unique and
// made of letters and digits. The field is searched for as plain text in the message, so it may
// hold more than a field name, as the row with the unknown sprite does.
struct BadItem {
  const char* name;
  const char* json;
  const char* field;
};

// GoogleTest finds this overload through the namespace of BadItem, so it has to stay beside the
// struct. Without it a failing case would be printed as the raw bytes of three pointers.
void PrintTo(const BadItem& c, std::ostream* os) { *os << c.name; }

class RefusedItem : public testing::TestWithParam<BadItem> {};

// Each case builds a small content folder with a single faulty item and expects loading to throw.
// The types are registered again for every case, so RegisterAllTypes has to bear repeated calls in
// one process.
TEST_P(RefusedItem, NamesTheFileTheItemAndTheField) {
  app::RegisterAllTypes();
  const testsupport::TempFolder folder(GetParam().name);
  const std::filesystem::path root = folder.Path("content");
  folder.Write("content/assets/Items/Broken.json", GetParam().json);
  // Icons are sprites of the catalogue: "p" is one.
  folder.Write("content/sprites/sprites.json", R"({"sprites": [{"name": "p", "file": "p.svg", "size": [8, 8]}]})");
  folder.Write("content/sprites/p.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>");
  // The current catalogue must outlive the test.
  static engine::SpriteCatalogue& sprites = *new engine::SpriteCatalogue();
  // Sprites are loaded ahead of the content because an item's icon is looked up in the catalogue
  // while the item is read. Otherwise "p" would be unknown too, and each row would risk being
  // refused for its icon instead of its own fault.
  sprites.Load(root);
  engine::ContentLibrary content;
  try {
    content.Load(root);
    // Reached only if loading returns normally, which means the faulty item was accepted.
    ADD_FAILURE() << "loaded";
  } catch (const engine::ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("assets/Items/Broken.json"), std::string::npos) << message;
    EXPECT_NE(message.find("Items/Broken"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
  }
}

// Each row should break one thing only, so that the message can be traced to that field. The
// number written as text shows that "50" is not converted, and the COOLDOWN row shows that a
// negative percentage, normal for that type, is still refused at -100.
INSTANTIATE_TEST_SUITE_P(
    Items, RefusedItem,
    testing::Values(
        BadItem{"NoIcon", R"({"type": "PotionMultiplierItem", "MultiplierType": "GOLD", "MultiplierPercent": 5})", "Icon"},
        BadItem{"EmptyIcon", R"({"type": "PotionMultiplierItem", "Icon": "", "MultiplierType": "GOLD", "MultiplierPercent": 5})", "Icon"},
        BadItem{"IconOfNoSprite", R"({"type": "PotionMultiplierItem", "Icon": "q", "MultiplierType": "GOLD", "MultiplierPercent": 5})", "Icon: no sprite named 'q'"},
        BadItem{"NoType", R"({"type": "PotionMultiplierItem", "Icon": "p", "MultiplierPercent": 5})", "MultiplierType"},
        BadItem{"UnknownType", R"({"type": "PotionMultiplierItem", "Icon": "p", "MultiplierType": "MANA", "MultiplierPercent": 5})", "MultiplierType"},
        BadItem{"CooldownBackwards", R"({"type": "PotionMultiplierItem", "Icon": "p", "MultiplierType": "COOLDOWN", "MultiplierPercent": -100})", "MultiplierPercent"},
        BadItem{"PercentAsText", R"({"type": "PotionMultiplierItem", "Icon": "p", "MultiplierType": "GOLD", "MultiplierPercent": "50"})", "MultiplierPercent"},
        BadItem{"NoAmount", R"({"type": "Item", "Icon": "p", "Amount": 0})", "Amount"}),
    [](const testing::TestParamInfo<BadItem>& info) { return std::string(info.param.name); });

}  // namespace
