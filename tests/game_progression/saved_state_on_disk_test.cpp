// The saved state over the real stores on disk: what the game writes is found under the key texts of
// the saved-state table by a later run that reads the stores directly, and the plain store's file
// holds exactly those texts.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <set>
#include <string>

#include "game/saved_state/vell_player_prefs.h"
#include "platform/prefs/store_factory.h"
#include "platform/services.h"

namespace {

namespace fs = std::filesystem;

// Writes values through VellPlayerPrefs with one set of local services, lets that set go, and
// opens a second on the same folder to read the stores directly. This shows that the values
// reached the disk and under which key texts. The plain store's file is also opened with SQLite
// itself, so its keys are seen without the store's own code. Each test has its own folder, emptied
// before and after it.
class SavedStateOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() /
             ("skelvane_saved_state_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(folder);
    settings.saveFolder = folder;
    settings.now = platform::ParseUtcTime("2024-03-01T10:00:00Z").Value();
  }
  void TearDown() override { fs::remove_all(folder); }

  // The key column of the plain store's file, read behind the store's back.
  std::set<std::string> PlainKeysOnDisk() const {
    std::set<std::string> keys;
    sqlite3* db = nullptr;
    // Opened read-only, so a missing file is an error here and is not created empty.
    EXPECT_EQ(sqlite3_open_v2((folder / platform::kPlainStoreFile).c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* select = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT key FROM entries", -1, &select, nullptr), SQLITE_OK);
    while (sqlite3_step(select) == SQLITE_ROW)
      keys.insert(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)));
    // The statement must be finalized first, because sqlite3_close refuses a connection that still
    // has one open.
    sqlite3_finalize(select);
    sqlite3_close(db);
    return keys;
  }

  fs::path folder;
  platform::LocalServiceSettings settings;
};

TEST_F(SavedStateOnDisk, ALaterRunFindsEveryValueUnderTheTablesKeyTexts) {
  {
    // The inner block is the first run. Its services end with the block, before the later ones
    // open the same files.
    platform::Services services = platform::MakeLocalServices(settings);
    game::VellPlayerPrefs::Use(services);
    game::VellPlayerPrefs::SetStars("07", 2);
    game::VellPlayerPrefs::SetLevelUnlocked("007", true);
    game::VellPlayerPrefs::SetLevelRewarded("07", true);
    game::VellPlayerPrefs::SetShadowEnabled(false);
    game::VellPlayerPrefs::SetVibrationEnable(false);
    game::VellPlayerPrefs::SetItemAmount("GOLD", 1500);
    game::VellPlayerPrefs::SetLastPotionKey(game::PotionMultiplierType::SCORE, "ScorePotion");
    game::VellPlayerPrefs::SetNextRetentionDateTime(platform::ParseUtcTime("2024-03-01T18:00:00Z").Value());
    services.plainPrefs->SetInt("LifeBar", 0);
    // Detaches the façade from the services before they are destroyed at the end of the block.
    game::VellPlayerPrefs::Use(game::SavedStateServices{});
  }
  platform::Services later = platform::MakeLocalServices(settings);
  platform::ObscuredPreferenceStore& obscured = *later.obscuredPrefs;
  // Stars keep the level key as given, "07", while the unlocked and rewarded entries below lose
  // their leading zeros: "007" and "07" both become "7".
  EXPECT_EQ(obscured.GetInt("LevelStars_07", 0), 2);
  EXPECT_FALSE(obscured.HasKey("LevelStars_7"));
  EXPECT_TRUE(obscured.GetBool("LevelUnlocked_7", false));
  EXPECT_TRUE(obscured.GetBool("LevelRewarded_7", false));
  EXPECT_FALSE(obscured.GetBool("Shadow", true));
  EXPECT_EQ(obscured.GetInt("Item_GOLD", 0), 1500);
  EXPECT_EQ(obscured.GetString("ActivePotionKey_SCORE", ""), "ScorePotion");
  // The date is saved as a count of days: 2024-01-01 is 45292, 1 March is 60 days later, and 18:00
  // is three quarters of a day.
  EXPECT_DOUBLE_EQ(obscured.GetDouble("RETENTION_DATE", 0), 45352.75);
  EXPECT_EQ(later.plainPrefs->GetInt("Shadow", -1), 0) << "the vibration, in the plain store";

  // An exact match, so a value that strayed into the plain store would show up as an extra key.
  EXPECT_EQ(PlainKeysOnDisk(), (std::set<std::string>{"LifeBar", "Shadow"}));
}

}  // namespace
