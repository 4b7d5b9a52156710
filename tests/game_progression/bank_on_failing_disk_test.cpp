// The end of a battle over the real store on a disk that fills up part way through it: what the
// battle banks (best score, level and experience, gold, statistics) is on disk whole or not at all,
// whichever write finds the disk full, and what did not reach the disk goes with the next save.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/core/game_platform.h"
#include "platform/prefs/store_factory.h"
#include "progression_fixture.h"
#include "tests/support/failing_disk.h"
#include "tests/support/temp_folder.h"

using game::GameManager;

namespace {

struct Banked {
  int best, experience, gold;
  uint64_t kills;
  bool operator==(const Banked&) const = default;
};

class BankOnFailingDisk : public testing::Test {
 protected:
  BankOnFailingDisk() {
    platform::Services& s = world.w.test.services;
    s.damagedStores =
        std::make_unique<platform::DamagedStoreHandler>(*s.clock, *s.toasts, platform::StoreNotices{"reset", "lost", "reset {0}", "not saved: {0}"});
    Reopen();
  }
  void Reopen() {
    platform::Services& s = world.w.test.services;
    s.obscuredPrefs.reset();
    s.obscuredPrefs = platform::OpenObscuredStore(folder.Path(), *s.damagedStores);
    game::GamePlatform::Attach(s);
  }
  Banked OnDisk() {
    Reopen();
    platform::ObscuredPreferenceStore& o = world.obscured();
    return {o.GetInt("BestScore", 0), o.GetInt("PlayerCurrentExperience", 0), o.GetInt("Item_GOLD", 0),
            o.GetULong("Stats_Kills", 0)};
  }

  testsupport::FailingDisk disk;
  testsupport::TempFolder folder;
  progressiontest::ProgressionWorld world;
};

TEST_F(BankOnFailingDisk, ADiskFillingUpAtAnyWriteLeavesTheWholeBankOrNoneOfIt) {
  world.Start();
  const Banked before = OnDisk();
  for (int writes = 0; writes < 40; ++writes) {
    SCOPED_TRACE("the disk is full after " + std::to_string(writes) + " writes of the bank");
    GameManager::RaiseNewGame();
    for (int i = 0; i < 3; ++i) world.player->AddScore({10, 3, 5});
    disk.FillAfterWrites(writes);
    GameManager::RaiseGameOver();
    disk.SetFull(false);
    const Banked after = OnDisk();
    const bool none = after.best == before.best && after.experience == before.experience && after.gold == before.gold &&
                      after.kills == before.kills;
    const bool all = after.best != before.best && after.experience != before.experience && after.gold != before.gold &&
                     after.kills != before.kills;
    EXPECT_TRUE(none || all) << "best " << after.best << ", experience " << after.experience << ", gold " << after.gold
                             << ", kills " << after.kills;
    // Start every case from a store without the bank.
    world.w.test.services.obscuredPrefs.reset();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
      if (entry.path().filename().string().rfind("obscured_prefs.sqlite", 0) == 0) std::filesystem::remove(entry.path());
    Reopen();
    world.player->BestScore = 0;
  }
}

TEST_F(BankOnFailingDisk, ABankThatFailedGoesToDiskWithTheNextSave) {
  world.Start();
  GameManager::RaiseNewGame();
  world.player->AddScore({10, 3, 5});
  disk.SetFull(true);
  GameManager::RaiseGameOver();
  disk.SetFull(false);
  EXPECT_EQ(world.w.test.toasts->Pending().size(), 1u) << "the player is told the progress was not saved";
  EXPECT_TRUE(world.obscured().SetBool("Tuto_FirstStart", true)) << "the next save point";
  const Banked after = OnDisk();
  EXPECT_EQ(after.best, 10);
  EXPECT_EQ(after.gold, 3);
  EXPECT_EQ(after.kills, 1u);
}

}  // namespace
