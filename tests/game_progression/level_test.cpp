// The player level: the level table in single precision, gains across several levels at once, the
// copy the results screen animates from, and the saved record, damaged entries included.
#include <gtest/gtest.h>

#include "game/progression/player/vell_player_level.h"
#include "progression_fixture.h"

using game::VellPlayerLevel;

namespace {

// Checks the level arithmetic on bare VellPlayerLevel objects, then its saved form through the
// obscured store. A gain is added to the current experience, and each level's price is taken off
// while it can be paid, so what is left always stays below the next price. Save and Load carry the
// level and that remainder across, and the price of the next level follows from the table.
TEST(PlayerLevel, TheTableGrowsByFifteenPercentRoundedDown) {
  const VellPlayerLevel level;
  struct Case {
    int level, needed;
  } const cases[] = {{1, 100}, {2, 115}, {3, 132}, {4, 152}, {5, 174}, {6, 201}, {7, 231}, {10, 351}};
  // Level n costs 100 times 1.15 to the power n - 1, rounded down only at the end: level 4 costs
  // 152.09, so 152. Growing from the already rounded 132 would give 151.
  for (const Case& c : cases) EXPECT_EQ(level.ExpLeftForLevel(c.level), c.needed) << "level " << c.level;
  EXPECT_GT(level.ExpLeftForLevel(100), level.ExpLeftForLevel(99));
}

TEST(PlayerLevel, GainsPayForAsManyLevelsAsTheyCover) {
  struct Case {
    const char* name;
    int startExp, gain;
    int levels, level, exp, left;
  } const cases[] = {
      {"just over", 90, 30, 1, 2, 20, 115},
      {"two at once", 0, 250, 2, 3, 35, 132},
      {"nothing", 0, 0, 0, 1, 0, 100},
      {"exactly one", 0, 100, 1, 2, 0, 115},
      {"short of one", 0, 99, 0, 1, 99, 100},
  };
  // For "two at once", 250 pays 100 and then 115, which leaves 35 at level 3. A gain that matches
  // the price exactly also buys the level, leaving 0.
  for (const Case& c : cases) {
    VellPlayerLevel level;
    level.CurrExp = c.startExp;
    EXPECT_EQ(level.GainExp(c.gain), c.levels) << c.name;
    EXPECT_EQ(level.Level, c.level) << c.name;
    EXPECT_EQ(level.CurrExp, c.exp) << c.name;
    EXPECT_EQ(level.ExpLeft, c.left) << c.name;
  }
}

TEST(PlayerLevel, AHugeGainStopsAtTheTopLevelWithoutOverflow) {
  VellPlayerLevel level;
  // The sum of 4,000,000,000 doesn't fit a 32-bit int, so the gain must be added without wrapping
  // to a negative value.
  level.CurrExp = 2'000'000'000;
  level.GainExp(2'000'000'000);
  EXPECT_EQ(level.Level, 100);
  EXPECT_TRUE(level.IsMax());
  EXPECT_GE(level.CurrExp, 0);
  EXPECT_LT(level.CurrExp, level.ExpLeft);
}

TEST(PlayerLevel, ACloneKeepsTheRecordButNotItsMaximum) {
  VellPlayerLevel level;
  // Differs from the default of 100 on purpose, so the last check can tell a default maximum from
  // a copied one.
  level.MaxLevel = 20;
  level.GainExp(250);
  level.vExpMod = 1.2f;
  const VellPlayerLevel copy = level.Clone();
  EXPECT_EQ(copy.Level, 3);
  EXPECT_EQ(copy.CurrExp, 35);
  EXPECT_EQ(copy.ExpLeft, 132);
  EXPECT_FLOAT_EQ(copy.vExpMod, 1.2f);
  EXPECT_EQ(copy.MaxLevel, 100);
}

class SavedLevel : public testing::Test {
 protected:
  platform::ObscuredPreferenceStore& obscured() { return *w.test.services.obscuredPrefs; }
  gametest::GameTestWorld w;
};

TEST_F(SavedLevel, SaveAndLoadKeepTheLevelAndItsExperience) {
  // With nothing saved, loading gives the first level and no experience.
  VellPlayerLevel fresh;
  fresh.Load();
  EXPECT_EQ(fresh.Level, 1);
  EXPECT_EQ(fresh.CurrExp, 0);

  VellPlayerLevel level;
  // 389 in all: levels 1 to 3 cost 100, 115 and 132, which leaves 42 at level 4.
  level.GainExp(250 + 132 + 7);
  level.Save();
  EXPECT_EQ(obscured().GetInt("PlayerLevel", 0), 4);
  EXPECT_EQ(obscured().GetInt("PlayerCurrentExperience", -1), 42);
  VellPlayerLevel loaded;
  loaded.Load();
  EXPECT_EQ(loaded.Level, 4);
  EXPECT_EQ(loaded.CurrExp, 42);
  EXPECT_EQ(loaded.ExpLeft, 152);
}

TEST_F(SavedLevel, ADamagedEntryIsReadWithinTheTable) {
  struct Case {
    int savedLevel, savedExp, level, exp;
  } const cases[] = {{0, 10, 1, 10}, {-5, -3, 1, 0}, {1000, 50, 100, 50}};
  // The level is brought into 1 to 100 and negative experience is raised to 0: -5 and -3 load as 1
  // and 0, while 1000 loads as 100 with its 50 kept.
  for (const Case& c : cases) {
    obscured().SetInt("PlayerLevel", c.savedLevel);
    obscured().SetInt("PlayerCurrentExperience", c.savedExp);
    VellPlayerLevel level;
    level.Load();
    EXPECT_EQ(level.Level, c.level) << c.savedLevel;
    EXPECT_EQ(level.CurrExp, c.exp) << c.savedExp;
    EXPECT_EQ(level.ExpLeft, level.ExpLeftForLevel(level.Level));
  }
}

}  // namespace
