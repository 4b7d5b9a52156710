// The saved-state façade over the in-memory stores: which store and key text each value lands under,
// the trimming of level keys, the plain-store booleans, the daily gift's date and the reset.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/saved_state/ole_automation_date.h"
#include "game/saved_state/vell_player_prefs.h"
#include "platform/device/utc_time.h"
#include "tests/game_support/game_test_world.h"

using game::VellPlayerPrefs;

namespace {

// Calls the static functions of VellPlayerPrefs and then looks into the two stores beneath, or
// writes to a store and reads through the façade. Most values belong in the obscured store, while
// vibration and the general booleans go to the plain one. The key texts are spelt out in the tests
// because they are the format of existing saves: a changed text would make a saved value read as
// its default. The last test covers the date conversion behind the daily gift by itself.
class SavedState : public testing::Test {
 protected:
  platform::PlainPreferenceStore& plain() { return *w.test.services.plainPrefs; }
  platform::ObscuredPreferenceStore& obscured() { return *w.test.services.obscuredPrefs; }
  gametest::GameTestWorld w;
};

// Only zeros at the front go: "100" keeps its own, and "0a0" loses just the first. A key made up
// of zeros becomes empty.
TEST_F(SavedState, TrimLevelKeyRemovesLeadingZerosAndNothingElse) {
  struct Case {
    const char* key;
    const char* trimmed;
  } const cases[] = {{"007", "7"}, {"10", "10"}, {"0", ""}, {"", ""}, {"100", "100"}, {"0a0", "a0"}};
  for (const Case& c : cases) EXPECT_EQ(VellPlayerPrefs::TrimLevelKey(c.key), c.trimmed) << c.key;
}

TEST_F(SavedState, UnlockAndRewardTrimTheirKeyButStarsDoNot) {
  VellPlayerPrefs::SetLevelUnlocked("02", true);
  EXPECT_TRUE(VellPlayerPrefs::GetLevelUnlocked("2"));
  EXPECT_TRUE(obscured().GetBool("LevelUnlocked_2", false));
  VellPlayerPrefs::SetLevelRewarded("003", true);
  EXPECT_TRUE(obscured().GetBool("LevelRewarded_3", false));
  EXPECT_TRUE(VellPlayerPrefs::IsLevelRewarded("3"));

  // Stars use the key untrimmed, so a caller must spell the level the same way when saving and
  // reading.
  VellPlayerPrefs::SetStars("02", 3);
  EXPECT_EQ(VellPlayerPrefs::GetStars("2"), 0) << "\"02\" and \"2\" are two entries";
  EXPECT_EQ(obscured().GetInt("LevelStars_02", 0), 3);

  // "0" trims to nothing, which leaves the bare prefix as the entry's key.
  VellPlayerPrefs::SetLevelUnlocked("0", true);
  EXPECT_TRUE(obscured().GetBool("LevelUnlocked_", false));
}

TEST_F(SavedState, EveryKeyLandsUnderItsTextInItsStore) {
  VellPlayerPrefs::SetGameVersion("1.2.0");
  VellPlayerPrefs::SetQuestStep("KillsQuest", 4);
  VellPlayerPrefs::SetSpellRank("FIREBALL", 2);
  VellPlayerPrefs::SetTutorialDisplayed("FirstStart", true);
  VellPlayerPrefs::SetActiveSpellKey(3, "LIGHTNING");
  VellPlayerPrefs::SetItemAmount("GOLD", 250);
  VellPlayerPrefs::SetLastPotionKey(game::PotionMultiplierType::EXPERIENCE, "BigPotion");
  VellPlayerPrefs::SetBestScore(1234);
  EXPECT_EQ(obscured().GetString("GameVersion", ""), "1.2.0");
  EXPECT_EQ(obscured().GetInt("QuestStep_KillsQuest", 0), 4);
  EXPECT_EQ(obscured().GetInt("SpellRank_FIREBALL", 0), 2);
  EXPECT_TRUE(obscured().GetBool("Tuto_FirstStart", false));
  EXPECT_EQ(obscured().GetString("ActiveSpellKey_3", ""), "LIGHTNING");
  EXPECT_EQ(obscured().GetInt("Item_GOLD", 0), 250);
  EXPECT_EQ(obscured().GetString("ActivePotionKey_EXPERIENCE", ""), "BigPotion");
  EXPECT_EQ(obscured().GetInt("BestScore", 0), 1234);
  // Finding the value in the obscured store is not enough: a second copy in the plain store would
  // also be wrong.
  for (const char* key : {"GameVersion", "Item_GOLD", "BestScore", "SpellRank_FIREBALL"})
    EXPECT_FALSE(plain().HasKey(key)) << key;
}

TEST_F(SavedState, UnsavedKeysReadAsTheirDefaults) {
  EXPECT_EQ(VellPlayerPrefs::GameVersion(), "");
  EXPECT_EQ(VellPlayerPrefs::GetQuestStep("PlayCountQuest"), 0);
  EXPECT_EQ(VellPlayerPrefs::GetSpellRank("X"), 0);
  EXPECT_FALSE(VellPlayerPrefs::GetTutorialDisplayed("X"));
  EXPECT_EQ(VellPlayerPrefs::GetActiveSpellKey(0), "");
  // Shadows are on until saved otherwise, unlike the other booleans here, which start as false.
  EXPECT_TRUE(VellPlayerPrefs::GetShadowEnabled());
  EXPECT_EQ(VellPlayerPrefs::GetBestScore(), 0);
  EXPECT_EQ(VellPlayerPrefs::GetItemAmount("GOLD"), 0);
  EXPECT_FALSE(VellPlayerPrefs::GetLevelUnlocked("1"));
  EXPECT_EQ(VellPlayerPrefs::GetLastPotionKey(game::PotionMultiplierType::COOLDOWN), "");
}

// Both settings use the key text "Shadow", vibration in the plain store and shadows in the
// obscured one. Only the choice of store keeps them apart, so moving either would make them
// overwrite each other.
TEST_F(SavedState, TheTwoShadowKeysAreSeparateSettings) {
  EXPECT_TRUE(VellPlayerPrefs::VibrationEnable()) << "on for a fresh install";
  VellPlayerPrefs::SetVibrationEnable(false);
  EXPECT_TRUE(VellPlayerPrefs::GetShadowEnabled());
  EXPECT_EQ(plain().GetInt("Shadow", -1), 0);
  VellPlayerPrefs::SetShadowEnabled(false);
  EXPECT_FALSE(VellPlayerPrefs::VibrationEnable());
  VellPlayerPrefs::SetVibrationEnable(true);
  EXPECT_FALSE(VellPlayerPrefs::GetShadowEnabled());
}

TEST_F(SavedState, GetBoolUsesTheDefaultOnlyForAnAbsentKey) {
  EXPECT_FALSE(VellPlayerPrefs::GetBool("K"));
  EXPECT_TRUE(VellPlayerPrefs::GetBool("K", true));
  // Booleans are saved as integers and only 1 is true. The key now exists, so the default of true
  // no longer counts and 2 reads as false.
  plain().SetInt("K", 2);
  EXPECT_FALSE(VellPlayerPrefs::GetBool("K", true)) << "a saved value other than 1 is false";
  VellPlayerPrefs::SetBool("K", true);
  EXPECT_EQ(plain().GetInt("K", -1), 1);
  EXPECT_TRUE(VellPlayerPrefs::GetBool("K", false));
}

TEST_F(SavedState, TheDailyGiftDateIsNowUntilSavedThenExactToTheMillisecond) {
  const platform::UtcTime now = w.test.device->UtcNow();
  EXPECT_EQ(VellPlayerPrefs::GetNextRetentionDateTime(), now);
  // The odd 123 milliseconds test the rounding. The date is saved as a double of days, where a
  // millisecond is about 0.0000000116, so reading back must round to the nearest millisecond for
  // the times to be equal.
  const platform::UtcTime later = now + std::chrono::hours(8) + std::chrono::milliseconds(123);
  VellPlayerPrefs::SetNextRetentionDateTime(later);
  EXPECT_EQ(VellPlayerPrefs::GetNextRetentionDateTime(), later);
  EXPECT_DOUBLE_EQ(obscured().GetDouble("RETENTION_DATE", 0), game::ToOleAutomationDate(later));
}

TEST_F(SavedState, ADamagedDailyGiftDateOpensTheGiftNow) {
  // A number far outside the calendar cannot become a date, and the getter then answers as if
  // nothing were saved. The player is not locked out of the gift.
  obscured().SetDouble("RETENTION_DATE", 1e300);
  EXPECT_EQ(VellPlayerPrefs::GetNextRetentionDateTime(), w.test.device->UtcNow());
}

TEST_F(SavedState, BestScoreReachesTheGlobalLeaderboardOnlyOnceSignedIn) {
  VellPlayerPrefs::SetBestScore(10);
  // The score of 10 is saved but not sent. Signing in does not send it later either: the single
  // report below is the 20.
  EXPECT_TRUE(w.test.gameServices->Reported().empty());
  w.test.gameServices->AnswerLogin(true);
  VellPlayerPrefs::SetBestScore(20);
  ASSERT_EQ(w.test.gameServices->Reported().size(), 1u);
  EXPECT_EQ(w.test.gameServices->Reported()[0].leaderboard, "Global");
  EXPECT_EQ(w.test.gameServices->Reported()[0].score, 20);
  EXPECT_EQ(VellPlayerPrefs::GetBestScore(), 20);
}

TEST_F(SavedState, DeleteAllEmptiesBothStoresSoTheVolumesReturnToTheirDefault) {
  plain().SetFloat("AUDIO_MUSIC", 0.2f);
  VellPlayerPrefs::SetItemAmount("GOLD", 5);
  VellPlayerPrefs::DeleteAll();
  // The 0.8 is the default passed to this read, so getting it back means that the saved 0.2 is
  // gone.
  EXPECT_FLOAT_EQ(plain().GetFloat("AUDIO_MUSIC", 0.8f), 0.8f);
  EXPECT_FALSE(plain().HasKey("AUDIO_MUSIC"));
  EXPECT_EQ(VellPlayerPrefs::GetItemAmount("GOLD"), 0);
}

// Day 0 is 30 December 1899. Before it the whole part counts days backwards, but the fraction
// still runs forward from midnight: 06:00 on the 29th is -1.25, not -0.75. Simply dividing the
// elapsed time by a day would get these dates wrong.
TEST(OleAutomationDate, DaysSince1899WithTheTimeOfDayAsTheFraction) {
  struct Case {
    const char* utc;
    double date;
  } const cases[] = {
      {"1899-12-30T00:00:00Z", 0.0},     {"1900-01-01T06:00:00Z", 2.25},  {"2024-01-01T00:00:00Z", 45292.0},
      {"2024-01-01T12:00:00Z", 45292.5}, {"1899-12-29T06:00:00Z", -1.25}, {"1899-12-28T18:00:00Z", -2.75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utc);
    const platform::UtcTime time = platform::ParseUtcTime(c.utc).Value();
    EXPECT_DOUBLE_EQ(game::ToOleAutomationDate(time), c.date);
    // The way back must split off the fraction without its sign: -2.75 is day -2 plus 18 hours.
    EXPECT_EQ(game::FromOleAutomationDate(c.date), time);
  }
  // Not-a-number and 3e6, which lies beyond the year 9999, give no date at all, so callers must
  // check the result before using it.
  EXPECT_FALSE(game::FromOleAutomationDate(std::nan("")));
  EXPECT_FALSE(game::FromOleAutomationDate(3e6));
}

}  // namespace
