// A disk that refuses writes: no write is ever taken for saved. The set says so, its notification
// carries why, the player is told once, the value stays for the session, and the next save point
// takes it to the disk with its own. A batch reaches the disk whole or not at all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "store_rig.h"
#include "tests/support/failing_disk.h"

using platform::PreferenceStore;
using platform::PreferenceWrite;
using platform_test::Backend;
using platform_test::StoreRig;

namespace {

// Holds its own copies of a notification's key and failure, so a test can look at them after the
// callback has returned. An empty failure means the write was told saved.
struct Told {
  std::string key, failure;
};

// Lets one test body run against both stores. The functions take the rig as an argument and
// capture nothing, since the cases are built once while each test has a rig of its own.
struct StoreCase {
  const char* name;
  // Asks the rig for the store at each call. Reopen destroys the old store objects, so a reference
  // kept from before it would dangle.
  std::function<PreferenceStore&(StoreRig&)> store;
  std::function<bool(StoreRig&, const std::string&, int)> set;
  std::function<int(StoreRig&, const std::string&)> get;
};

void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }

// The getters give -1 for a key that is not there, a value no test here writes, so a lost write
// cannot pass for a stored one.
const StoreCase kStores[] = {
    {"Plain", [](StoreRig& r) -> PreferenceStore& { return r.Plain(); },
     [](StoreRig& r, const std::string& k, int v) { return r.Plain().SetInt(k, v); },
     [](StoreRig& r, const std::string& k) { return r.Plain().GetInt(k, -1); }},
    {"Obscured", [](StoreRig& r) -> PreferenceStore& { return r.Obscured(); },
     [](StoreRig& r, const std::string& k, int v) { return r.Obscured().SetInt(k, v); },
     [](StoreRig& r, const std::string& k) { return r.Obscured().GetInt(k, -1); }},
};

class StoreFailure : public ::testing::TestWithParam<StoreCase> {
 protected:
  // Listens to the store open at this moment, so `told` is read before the rig is reopened.
  void SetUp() override {
    subscription = GetParam().store(rig).Writes().Listen(
        [this](const PreferenceWrite& w) { told.push_back({std::string(w.key), std::string(w.failure)}); });
  }
  bool Set(const std::string& key, int value) { return GetParam().set(rig, key, value); }
  int Get(const std::string& key) { return GetParam().get(rig, key); }

  platform_test::LogCapture log;
  testsupport::FailingDisk disk;  // before the rig: the stores open through it
  StoreRig rig{Backend::Sqlite};
  // Declared after the rig, so it is destroyed before the stores it listens to.
  engine::Subscription subscription;
  std::vector<Told> told;
};

TEST_P(StoreFailure, AFullDiskIsToldNotSavedAndTheNextSavePointTakesTheWrite) {
  ASSERT_TRUE(Set("Item_GOLD", 643));
  // The write that succeeded was told too; dropped here so that the counts below start from
  // nothing.
  told.clear();
  disk.SetFull(true);
  EXPECT_FALSE(Set("Item_GOLD", 681));
  EXPECT_FALSE(Set("BestScore", 90));
  EXPECT_EQ(Get("Item_GOLD"), 681) << "the session goes on with what it set";
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].key, "Item_GOLD");
  EXPECT_NE(told[0].failure, "") << "a write that failed is not told as saved";
  EXPECT_NE(told[1].failure, "");
  ASSERT_EQ(rig.Toasts().Pending().size(), 1u) << "one toast for the failing store, not one per write";
  EXPECT_EQ(rig.Toasts().Pending()[0].message, "test: not saved, " + told[0].failure);
  EXPECT_FALSE(rig.Damaged().Failures().empty());

  disk.SetFull(false);
  told.clear();
  EXPECT_TRUE(Set("Stats_Kills", 3));
  // Three are the two refused writes, Item_GOLD and BestScore, plus Stats_Kills.
  ASSERT_EQ(told.size(), 3u) << "the retried writes are told saved with the new one";
  for (const Told& t : told) EXPECT_EQ(t.failure, "") << t.key;
  // Reopening drops the values held for the session, so what is read next has come from the disk.
  rig.Reopen();
  EXPECT_EQ(Get("Item_GOLD"), 681);
  EXPECT_EQ(Get("BestScore"), 90);
  EXPECT_EQ(Get("Stats_Kills"), 3);
}

TEST_P(StoreFailure, ABatchWhoseCommitFailsKeepsNoneOfItsWrites) {
  for (int writes = 0; writes < 6; ++writes) {
    SCOPED_TRACE("the disk is full after " + std::to_string(writes) + " writes of the commit");
    const std::vector<std::string> keys = {"PlayerLevel", "Item_GOLD", "BestScore", "LevelUnlocked_2"};
    // Every key is saved as 1 first, so a 2 read after the reopen can only come from this round's
    // batch.
    for (const std::string& key : keys) ASSERT_TRUE(Set(key, 1));
    PreferenceStore& store = GetParam().store(rig);
    store.BeginBatch();
    for (const std::string& key : keys) EXPECT_TRUE(Set(key, 2)) << "inside a batch nothing is committed yet";
    // Set after the batch is filled and just before it ends, so the count covers only the writes
    // of the commit itself.
    disk.FillAfterWrites(writes);
    const bool saved = store.EndBatch();
    disk.SetFull(false);
    rig.Close();  // killed before any later save point
    rig.Reopen();
    int updated = 0;
    // Each comparison adds 0 or 1. With four keys, a sum of 1, 2 or 3 is a batch torn in the
    // middle and fails below.
    for (const std::string& key : keys) updated += Get(key) == 2;
    EXPECT_TRUE(updated == 0 || updated == static_cast<int>(keys.size())) << updated << " of the batch kept";
    if (!saved) {
      EXPECT_EQ(updated, 0) << "a batch told unsaved is not on disk";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreFailure, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StoreWithoutItsFile, EveryWriteIsToldUnsaved) {
  platform_test::LogCapture log;
  StoreRig probe{Backend::Sqlite};
  probe.Close();
  // A folder where the store's file should be: the store cannot be had, and says so at every write.
  for (const std::filesystem::path& file : {probe.PlainFile(), probe.ObscuredFile()}) {
    // The file has to go first, as a folder cannot be made at a path a regular file holds.
    std::filesystem::remove(file);
    std::filesystem::create_directories(file);
  }
  probe.Reopen();
  EXPECT_FALSE(probe.Plain().SetInt("LifeBar", 0));
  EXPECT_FALSE(probe.Obscured().SetInt("Item_GOLD", 3));
  EXPECT_EQ(probe.Obscured().GetInt("Item_GOLD", 0), 3);
  // At least one failure for each of the two stores.
  EXPECT_GE(probe.Damaged().Failures().size(), 2u);
  EXPECT_TRUE(std::filesystem::is_directory(probe.PlainFile())) << "what is in the way is left alone";
}

}  // namespace
