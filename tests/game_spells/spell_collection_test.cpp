// The spell catalogue: the first start grants and activates the defaults, a saved choice survives and
// a stale one falls back, every rank learns its entity's key, the unlock and upgrade answers, the
// statistics the spell book lists, entities whose content the catalogue could not work with, and where
// a screen point lands on the ground.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/camera/camera.h"
#include "engine/core/content_error.h"
#include "game/saved_state/vell_player_prefs.h"
#include "game/spells/spell_catalogue_check.h"
#include "game/spells/spell_stats.h"
#include "tests/game_spells/spell_rig.h"

using game::SpellCollection;
using game::VellPlayerPrefs;
using spellstest::SpellContent;
using spellstest::SpellRig;
using testing::ElementsAre;

namespace {

// Collections 0 and 2 hold two spells each, so the tests can switch between a default and an
// alternative there. Collection 1 has only Ray, and collections 3 and 4 stay empty to serve as the
// null cases.
SpellContent ThreeCollections() {
  SpellContent content;
  content.Entity("Strike", 0);
  content.Entity("Star", 0);
  content.Entity("Ray", 1);
  content.Entity("Bolt", 2);
  content.Entity("Storm", 2);
  return content;
}

// Bolt shares collection 2 with Storm but is not a default, which is why it ends with rank 0 while
// the three defaults get rank 1. The defaults are also written to the saved preferences, so the
// next start finds them as an ordinary saved choice.
TEST(SpellCatalogue, FirstStartActivatesAndGrantsEveryDefault) {
  SpellContent content = ThreeCollections();
  SpellRig rig(content, {"Strike", "Ray", "Storm"});
  SpellCollection* catalogue = SpellCollection::Instance();
  ASSERT_EQ(catalogue, rig.catalogue);
  EXPECT_EQ(catalogue->GetActiveByCollectionIndex(0)->Key, "Strike");
  EXPECT_EQ(catalogue->GetActiveByCollectionIndex(1)->Key, "Ray");
  EXPECT_EQ(catalogue->GetActiveByCollectionIndex(2)->Key, "Storm");
  EXPECT_EQ(catalogue->GetActiveByCollectionIndex(3), nullptr);
  EXPECT_EQ(VellPlayerPrefs::GetActiveSpellKey(2), "Storm");
  EXPECT_EQ(VellPlayerPrefs::GetSpellRank("Strike"), 1);
  EXPECT_EQ(VellPlayerPrefs::GetSpellRank("Ray"), 1);
  EXPECT_EQ(VellPlayerPrefs::GetSpellRank("Storm"), 1);
  EXPECT_EQ(VellPlayerPrefs::GetSpellRank("Bolt"), 0);
  ASSERT_NE(catalogue->GetCollectionByIndex(2), nullptr);
  EXPECT_EQ(catalogue->GetCollectionByIndex(2)->size(), 2u);
  EXPECT_EQ(catalogue->GetCollectionByIndex(4), nullptr);
  // The content files written by the rig carry no SpellEntityKey, so a value here must have been
  // copied from the entity's own Key, and into each of the three ranks rather than just the first.
  for (int rank = 1; rank <= 3; ++rank) EXPECT_EQ(rig.RankOf("Bolt", rank).SpellEntityKey, "Bolt");
}

// The saves are written after the rig has activated the catalogue, so these expectations hold only
// if the saved keys are read after that point and not during activation. Reading them earlier
// would leave Strike active in collection 0.
TEST(SpellCatalogue, ASavedChoiceStaysAndAStaleOneFallsBackToTheDefault) {
  SpellContent content = ThreeCollections();
  SpellRig rig(content, {"Strike", "Ray", "Storm"});
  VellPlayerPrefs::SetActiveSpellKey(0, "Star");
  VellPlayerPrefs::SetSpellRank("Star", 2);
  VellPlayerPrefs::SetActiveSpellKey(2, "Fireball");  // no such spell any more
  SpellCollection* catalogue = SpellCollection::Instance();
  EXPECT_EQ(catalogue->GetActiveByCollectionIndex(0)->Key, "Star");
  EXPECT_EQ(catalogue->GetActiveByCollectionIndex(2)->Key, "Storm");
  // The fallback also replaces the stale key in the saved preferences, so the missing spell does
  // not have to be resolved again on the next start.
  EXPECT_EQ(VellPlayerPrefs::GetActiveSpellKey(2), "Storm");
  EXPECT_EQ(VellPlayerPrefs::GetSpellRank("Star"), 2) << "an owned rank is never lowered by the grant";
}

// The rig turns an empty key into a null entry of DefaultEntities. The walk that grants ranks ends
// at that null, so Storm behind it keeps rank 0, yet the choice of active spells goes past it.
// Collection 1 has no active spell although Ray exists, because a spell becomes active only
// through a default or a saved choice.
TEST(SpellCatalogue, GrantingStopsAtTheFirstEmptyDefault) {
  SpellContent content = ThreeCollections();
  SpellRig rig(content, {"Strike", "", "Storm"});
  SpellCollection* catalogue = SpellCollection::Instance();
  EXPECT_EQ(catalogue->GetActiveByCollectionIndex(1), nullptr);
  EXPECT_EQ(catalogue->GetActiveByCollectionIndex(2)->Key, "Storm") << "still the active default";
  EXPECT_EQ(VellPlayerPrefs::GetSpellRank("Strike"), 1);
  EXPECT_EQ(VellPlayerPrefs::GetSpellRank("Storm"), 0);
}

TEST(SpellCatalogue, SetActiveSavesTheChoice) {
  SpellContent content = ThreeCollections();
  SpellRig rig(content, {"Strike", "Ray", "Storm"});
  // No collection is passed, so it is taken from the entity itself. Bolt has not been granted a
  // rank here, which shows that SetActive accepts a spell the player does not own.
  SpellCollection::Instance()->SetActive(*rig.Entity("Bolt"));
  EXPECT_EQ(SpellCollection::Instance()->GetActiveByCollectionIndex(2)->Key, "Bolt");
  EXPECT_EQ(VellPlayerPrefs::GetActiveSpellKey(2), "Bolt");
}

// The rank is the one owned before the purchase, with 0 for a spell not yet unlocked. It also
// serves as the index of the price to pay: rank 0 pays prices[0], which is 100, and rank 2 pays
// prices[2], which is 300.
struct PurchaseCase {
  const char* name;
  int rank;
  int level, gold;
  bool unlock, upgrade;
};
class Purchases : public testing::TestWithParam<PurchaseCase> {};

// The spell: MinLevelPlayer 5, prices 100, 200, 300.
TEST_P(Purchases, AreAnsweredFromRankLevelAndGold) {
  SpellContent content;
  content.Entity("Star", 0, {4, 3, 2}, {100, 200, 300}, 5);
  // With no defaults nothing is granted at the start, so the rank set below is the only one that
  // counts.
  SpellRig rig(content, {});
  const PurchaseCase& c = GetParam();
  game::SpellEntity& star = *rig.Entity("Star");
  SpellCollection::SetRankSpell(star, c.rank);
  game::PlayerMeans player{c.level, c.gold};
  // Both questions are put in every case, because unlocking applies only at rank 0 and upgrading
  // only from rank 1 or 2. A state that allows one must therefore refuse the other.
  EXPECT_EQ(SpellCollection::PlayerCanUnlockSpell(star, player), c.unlock);
  EXPECT_EQ(SpellCollection::PlayerCanUpgradeSpell(star, player), c.upgrade);
}

// The limits are inclusive: 100 gold at level 5 unlocks, while 99 gold or level 4 does not. At
// rank 1 the price is 200, so 199 gold is refused although it would cover the first price. Rank 3
// has no next price, so no amount of gold or level helps.
INSTANTIATE_TEST_SUITE_P(
    SpellCatalogue, Purchases,
    testing::Values(PurchaseCase{"PriceEqualToGoldUnlocks", 0, 5, 100, true, false},
                    PurchaseCase{"OneGoldShortDoesNot", 0, 5, 99, false, false},
                    PurchaseCase{"LevelTooLowWhateverTheGold", 0, 4, 100000, false, false},
                    PurchaseCase{"RankOneUpgradesForTheSecondPrice", 1, 5, 200, false, true},
                    PurchaseCase{"RankOneNeedsTheSecondPriceNotTheFirst", 1, 5, 199, false, false},
                    PurchaseCase{"RankTwoUpgradesForTheThirdPrice", 2, 9, 300, false, true},
                    PurchaseCase{"RankThreeIsTheEnd", 3, 100, 100000, false, false},
                    PurchaseCase{"UpgradeNeedsTheLevelToo", 1, 4, 100000, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Cooldown belongs to the base class and Strength to CountingSpell, so the order of the list shows
// that inherited fields come first. The rig sets Strength to the rank number, hence 1 for the
// first rank.
TEST(SpellStats, ListTheMarkedFieldsBaseClassFirstWithTheirFormats) {
  SpellContent content;
  content.Entity("Star", 0, {2.5f, 3, 2});
  SpellRig rig(content, {});
  std::vector<std::string> shown;
  for (const auto& line : game::SpellStats::Of(rig.RankOf("Star", 1))) shown.push_back(line.stats->DisplayName + "=" + line.text);
  EXPECT_THAT(shown, ElementsAre("Cooldown=2.5s", "Strength=1"));
  // A whole float still shows one decimal: the second rank's cooldown of 3 reads "3.0s".
  EXPECT_EQ(game::SpellStats::Of(rig.RankOf("Star", 2))[0].text, "3.0s");
  game::SpellStats slow{"Slow", "{0}%"};
  EXPECT_EQ(slow.GetValueFormated(30.0f), "30.0%");
  EXPECT_EQ(slow.GetValueFormated(7), "7%");
  // A value that is neither float nor int leaves the placeholder empty, and the rest of the format
  // is kept.
  EXPECT_EQ(slow.GetValueFormated(std::string("x")), "%");
}

// The fields are JSON text placed after the type and the Name, without the closing brace. The
// message is compared whole, including the file, the asset and the field.
struct BadEntity {
  const char* name;
  std::string fields;
  std::string message;
};
class BadEntities : public testing::TestWithParam<BadEntity> {};

TEST_P(BadEntities, StopTheLoadNamingTheField) {
  // No rig is built here to register the types, and without them the load would stop at
  // CountingSpell instead of at the field under test.
  spellstest::RegisterSpellTestTypes();
  SpellContent content;
  content.Write("assets/Spells/Odd.json", R"({"type": "SpellEntity", "Name": "Odd", )" + GetParam().fields + "}");
  engine::ContentLibrary library;
  try {
    content.Load(library);
    // Without this a load that throws nothing would pass the test silently.
    FAIL() << "loaded without complaint";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.what(), GetParam().message);
  }
}

// A rank that loads without error, so a case made of three of them fails only for the one field it
// spoils.
constexpr const char* kRank = R"({"type": "CountingSpell", "Cooldown": 1})";

// Some cases break two rules and so fix which one is reported. The unknown class stands in a list
// of one rank, yet the class is named and not the count; the missing Key is reported ahead of the
// empty Levels. Indices in the messages start at 0, so Levels[1] is the second rank.
INSTANTIATE_TEST_SUITE_P(
    SpellCatalogue, BadEntities,
    testing::Values(
        BadEntity{"TwoRanks", R"("Key": "Odd", "CollectionIndex": 0, "Levels": [{"type": "CountingSpell"}, {"type": "CountingSpell"}])",
                  "content/assets/Spells/Odd.json: Spells/Odd: SpellEntity.Levels: expected 3 rank records, got 2"},
        BadEntity{"UnknownSpellClass", R"("Key": "Odd", "CollectionIndex": 0, "Levels": [{"type": "SpellFrost"}])",
                  "content/assets/Spells/Odd.json: Spells/Odd: SpellEntity.Levels: [0]: type: unknown class \"SpellFrost\" "
                  "(expected a registered Spell class)"},
        BadEntity{"CollectionOutOfRange",
                  (std::string(R"("Key": "Odd", "CollectionIndex": 5, "Levels": [)") + kRank + "," + kRank + "," + kRank + "]"),
                  "content/assets/Spells/Odd.json: Spells/Odd: SpellEntity.CollectionIndex: expected 0 to 4, got 5"},
        BadEntity{"NegativeCooldown",
                  (std::string(R"("Key": "Odd", "CollectionIndex": 0, "Levels": [)") + kRank + R"(, {"type": "CountingSpell", "Cooldown": -1},)" + kRank + "]"),
                  "content/assets/Spells/Odd.json: Spells/Odd: SpellEntity.Levels[1].Cooldown: expected at least 0, got -1"},
        BadEntity{"DescriptionNotInTheTexts",
                  (std::string(R"("Key": "Odd", "CollectionIndex": 0, "Description": "SpellOddDescription", "Levels": [)") + kRank + "," +
                   kRank + "," + kRank + "]"),
                  "content/assets/Spells/Odd.json: Spells/Odd: SpellEntity.Description: no text with the key "
                  "'SpellOddDescription' in texts/"},
        BadEntity{"NoKey", R"("CollectionIndex": 0, "Levels": [])",
                  "content/assets/Spells/Odd.json: Spells/Odd: SpellEntity.Key: missing (required)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// Loading accepts two entities with the same key; only CheckSpellEntities compares entities with
// each other. The first half shows that different keys pass, so the later error comes from the
// twin alone.
TEST(SpellCatalogue, TwoEntitiesWithOneKeyAreRefused) {
  spellstest::RegisterSpellTestTypes();
  SpellContent content;
  content.Entity("Bolt", 0);
  content.Entity("Bolt2", 1);
  engine::ContentLibrary library;
  content.Load(library);
  EXPECT_NO_THROW(game::CheckSpellEntities(library));
  // The twin sits in collection 2 and Bolt in collection 0, so a key must be unique across all
  // collections. The file name differs from the key, which lets the message tell the two assets
  // apart.
  content.Write("assets/Spells/Twin.json", R"({"type": "SpellEntity", "Name": "Twin", "Key": "Bolt", "CollectionIndex": 2,
    "Levels": [{"type": "CountingSpell"}, {"type": "CountingSpell"}, {"type": "CountingSpell"}]})");
  engine::ContentLibrary again;
  content.Load(again);
  try {
    game::CheckSpellEntities(again);
    FAIL() << "two spells share a key";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(std::string(e.what()),
              "content/assets/Spells: Spells/Twin: SpellEntity.Key: \"Bolt\" is already the key of Spells/Bolt");
  }
}

}  // namespace


namespace {

// The camera above the field, looking straight down: the middle of the screen is the point under it,
// on the plane at height 1; a point to the screen's top lies further along the camera's up.
TEST(SpellPlacement, AScreenPointLandsOnTheGroundPlaneAtHeightOne) {
  gametest::GameTestWorld w;
  // GetPositionOnGround is given no camera, so one must be in the world before the call. The
  // object stays dormant until its tag, camera and pose are set.
  engine::GameObject& eye = w.Dormant("Main Camera");
  eye.tag = engine::kMainCameraTag;
  eye.AddComponent<engine::Camera>();
  eye.transform().SetPositionAndRotation({2, 11, 5}, engine::Quat::FromEulerDegrees({90, 0, 0}));
  eye.SetActive(true);
  // The camera hangs at height 11 and the plane lies at height 1, so the middle ray falls 10 units
  // and lands at (2, 1, 5).
  const engine::Vec3 middle = game::Spell::GetPositionOnGround({540, 960});
  EXPECT_NEAR(middle.x, 2, 1e-3);
  EXPECT_NEAR(middle.y, 1, 1e-4);
  EXPECT_NEAR(middle.z, 5, 1e-3);
  const engine::Vec3 higher = game::Spell::GetPositionOnGround({540, 1500});
  EXPECT_NEAR(higher.y, 1, 1e-4);
  // The shifts along x and z are added up, so the check does not depend on which world axis the
  // camera's up follows.
  EXPECT_GT(std::abs(higher.z - 5) + std::abs(higher.x - 2), 1.0f);
}

}  // namespace
