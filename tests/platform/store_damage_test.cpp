/*
 * Breaks the files behind the two preference stores and checks what the next open or read makes of
 * them. Each parameterised case writes values to both stores, closes them, harms one store's files
 * and reopens. That store must come back empty, with its old bytes kept under a dated name, a
 * logged warning and one toast, while the other store keeps its values. The remaining tests cover
 * tampering with an open store, repeated failures, the key file, the bytes on disk and paths where
 * no store can be opened. Expected backup names rest on the rig's clock, which these tests leave
 * at its starting time.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/prefs/install_key.h"
#include "sqlite_poke.h"
#include "store_rig.h"

using engine::LogSeverity;
using platform_test::Backend;
using platform_test::FilesStartingWith;
using platform_test::LogCapture;
using platform_test::StoreRig;

namespace {

enum class Which { Plain, Obscured };

// One way to harm a store. The damage function runs on a rig whose stores are closed, so it may
// use the rig's paths but not Plain() or Obscured(), which would dereference null pointers.
struct DamageCase {
  const char* name;
  Which store;
  std::function<void(StoreRig&)> damage;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name; without it
// a failure would show the struct as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

// For the key file cases this still gives the obscured database: its bytes are untouched, but
// without its own key it is the file expected to be moved aside.
std::filesystem::path FileOf(StoreRig& rig, Which which) {
  return which == Which::Plain ? rig.PlainFile() : rig.ObscuredFile();
}

// resize_file also grows a file, filling it with zeros, so the size has to be below the current
// length for this to cut anything.
void Truncate(const std::filesystem::path& file, size_t size) { std::filesystem::resize_file(file, size); }

// The SQL updates and row numbers below rely on what WriteProgress stores: if 'LifeBar' were
// renamed there, the UPDATE would match no row and the file would stay undamaged. 4294967296 is
// 2^32, one more than 32 bits can hold, so it cannot be read as an int.
const std::vector<DamageCase> kDamages = {
    {"PlainTruncatedToPartOfAPage", Which::Plain, [](StoreRig& r) { Truncate(r.PlainFile(), 1000); }},
    {"PlainTruncatedToTheFirstPage", Which::Plain, [](StoreRig& r) { Truncate(r.PlainFile(), 4096); }},
    {"PlainEmptied", Which::Plain, [](StoreRig& r) { Truncate(r.PlainFile(), 0); }},
    {"PlainOverwrittenWithText", Which::Plain,
     [](StoreRig& r) { platform_test::WriteBytes(r.PlainFile(), std::string(9000, 'z')); }},
    {"PlainOfAnUnknownSchemaVersion", Which::Plain,
     [](StoreRig& r) { platform_test::ExecOn(r.PlainFile(), "PRAGMA user_version = 7"); }},
    {"PlainEntryOfAnUnknownType", Which::Plain,
     [](StoreRig& r) { platform_test::ExecOn(r.PlainFile(), "UPDATE entries SET kind = 9 WHERE key = 'LifeBar'"); }},
    {"PlainIntOutOfRange", Which::Plain,
     [](StoreRig& r) { platform_test::ExecOn(r.PlainFile(), "UPDATE entries SET value = 4294967296 WHERE key = 'LifeBar'"); }},
    {"ObscuredValueByteFlipped", Which::Obscured,
     [](StoreRig& r) {
       // Flips a single bit in one row only, yet the case expects every key of the store to read
       // as its default: one bad value condemns the whole store.
       platform_test::RewriteBlobs(r.ObscuredFile(), "value_box", [](int row, std::vector<uint8_t>& box) {
         if (row == 1) box[box.size() / 2] ^= 0x01;
       });
     }},
    {"ObscuredValuesSwappedBetweenKeys", Which::Obscured,
     [](StoreRig& r) {
       // Moving a value (with its nonce) to another key's row must not pass: the key name is bound in.
       std::vector<std::vector<uint8_t>> boxes, nonces;
       // All boxes and nonces are collected before any is rewritten, because row 0 receives the
       // box of row 1, which a single pass would not have reached yet.
       platform_test::RewriteBlobs(r.ObscuredFile(), "value_box", [&](int, std::vector<uint8_t>& b) { boxes.push_back(b); });
       platform_test::RewriteBlobs(r.ObscuredFile(), "nonce", [&](int, std::vector<uint8_t>& n) { nonces.push_back(n); });
       // Shifts each box by one row, the last row wrapping round to box 0. The nonces get the same
       // shift below, so every box keeps its matching nonce and only the key name beside it is
       // wrong.
       platform_test::RewriteBlobs(r.ObscuredFile(), "value_box",
                                   [&](int row, std::vector<uint8_t>& b) { b = boxes[(row + 1) % boxes.size()]; });
       platform_test::RewriteBlobs(r.ObscuredFile(), "nonce",
                                   [&](int row, std::vector<uint8_t>& n) { n = nonces[(row + 1) % nonces.size()]; });
     }},
    {"ObscuredNonceChanged", Which::Obscured,
     [](StoreRig& r) {
       platform_test::RewriteBlobs(r.ObscuredFile(), "nonce", [](int row, std::vector<uint8_t>& n) {
         if (row == 0) n[0] ^= 0x80;
       });
     }},
    {"ObscuredValueCutShort", Which::Obscured,
     [](StoreRig& r) {
       platform_test::RewriteBlobs(r.ObscuredFile(), "value_box", [](int row, std::vector<uint8_t>& b) {
         // Three bytes stay, so the blob is present but far shorter than what was written, which
         // tests the length handling rather than a changed byte.
         if (row == 2) b.resize(3);
       });
     }},
    {"ObscuredTruncated", Which::Obscured, [](StoreRig& r) { Truncate(r.ObscuredFile(), 1500); }},
    {"ObscuredEmptied", Which::Obscured, [](StoreRig& r) { Truncate(r.ObscuredFile(), 0); }},
    {"ObscuredOfAnUnknownSchemaVersion", Which::Obscured,
     [](StoreRig& r) { platform_test::ExecOn(r.ObscuredFile(), "PRAGMA user_version = 2"); }},
    {"ObscuredKeyFileLost", Which::Obscured, [](StoreRig& r) { std::filesystem::remove(r.KeyFile()); }},
    {"ObscuredKeyFileFromAnotherInstall", Which::Obscured,
     [](StoreRig& r) { platform_test::WriteBytes(r.KeyFile(), std::string(32, '\x5a')); }},
};

class StoreDamage : public ::testing::TestWithParam<DamageCase> {
 protected:
  // The values differ from the defaults that ExpectDefaults and ExpectIntact pass in, so a stored
  // value cannot be mistaken for a fallback: LifeBar is stored as 0 and read with default 1. The
  // damage cases address obscured rows 0, 1 and 2, so at least three obscured values are needed.
  void WriteProgress() {
    rig.Plain().SetInt("LifeBar", 0);
    rig.Plain().SetFloat("AUDIO_MUSIC", 0.25f);
    rig.Plain().SetString("Note", "kept?");
    rig.Obscured().SetInt("Item_GOLD", 1234);
    rig.Obscured().SetBool("Tuto_FirstStart", true);
    rig.Obscured().SetULong("Stats_Kills", 99);
    rig.Obscured().SetString("GameVersion", "0.1.0");
  }
  // Every value of the damaged store reads as its default: none of the old ones survive beside them.
  void ExpectDefaults(Which which) {
    if (which == Which::Plain) {
      EXPECT_EQ(rig.Plain().GetInt("LifeBar", 1), 1);
      EXPECT_EQ(rig.Plain().GetFloat("AUDIO_MUSIC", 0.8f), 0.8f);
      EXPECT_FALSE(rig.Plain().HasKey("Note"));
    } else {
      EXPECT_EQ(rig.Obscured().GetInt("Item_GOLD", 0), 0);
      EXPECT_FALSE(rig.Obscured().GetBool("Tuto_FirstStart", false));
      EXPECT_EQ(rig.Obscured().GetULong("Stats_Kills", 0), 0u);
      EXPECT_FALSE(rig.Obscured().HasKey("GameVersion"));
    }
  }
  // Samples two entries of the store that was not harmed, with defaults unlike the stored values,
  // to show that a reset of one store does not spill over into the other.
  void ExpectIntact(Which which) {
    if (which == Which::Plain) {
      EXPECT_EQ(rig.Plain().GetInt("LifeBar", 1), 0);
      EXPECT_EQ(rig.Plain().GetString("Note", ""), "kept?");
    } else {
      EXPECT_EQ(rig.Obscured().GetInt("Item_GOLD", 0), 1234);
      EXPECT_EQ(rig.Obscured().GetString("GameVersion", ""), "0.1.0");
    }
  }

  // Declared before the rig, so it is constructed first and destroyed last; the rig opens its
  // stores in its constructor, and messages from that first open fall within the capture's
  // lifetime.
  LogCapture log;
  StoreRig rig{Backend::Sqlite};
};

TEST_P(StoreDamage, IsMovedAsideWithWarningAndToastAndTheGameGoesOnWithDefaults) {
  const DamageCase& c = GetParam();
  WriteProgress();
  // The stores are closed before the damage, so that their contents are settled in the files and
  // no open connection works on a file while it is being changed.
  rig.Close();
  c.damage(rig);
  std::filesystem::path file = FileOf(rig, c.store);
  // Read after the damage but before Reopen, which moves the file away; these bytes are later
  // compared with the backup.
  std::string damagedBytes = platform_test::ReadBytes(file);

  rig.Reopen();

  ExpectDefaults(c.store);
  ExpectIntact(c.store == Which::Plain ? Which::Obscured : Which::Plain);
  // The stamp is the rig's clock in compact form: 2024-05-01T12:00:00Z becomes 20240501T120000Z.
  // Comparing with a one-element list also rules out a second backup whose name merely begins the
  // same way.
  std::string backupName = file.filename().string() + ".damaged-20240501T120000Z";
  EXPECT_EQ(FilesStartingWith(rig.Folder().Path(), backupName), std::vector<std::string>{backupName});
  EXPECT_TRUE(platform_test::ReadBytes(rig.Folder() / backupName) == damagedBytes) << "the backup is the damaged file";
  EXPECT_TRUE(log.Contains(LogSeverity::Warning, c.store == Which::Plain ? "plain preference store" : "obscured preference store"));
  // An ASSERT, because the next line indexes the first toast and must not run on an empty queue.
  ASSERT_EQ(rig.Toasts().Pending().size(), 1u);
  EXPECT_EQ(rig.Toasts().Pending()[0].message, platform_test::kNotices.damagedToast);

  // The fresh store is a sound one: it keeps new values across a start, with no further alarm.
  rig.Toasts().TakePending();
  rig.Obscured().SetInt("Item_GOLD", 5);
  rig.Plain().SetInt("LifeBar", 0);
  rig.Reopen();
  // 5 is neither the default 0 nor the lost 1234, so it can only come from the fresh store's file.
  EXPECT_EQ(rig.Obscured().GetInt("Item_GOLD", 0), 5);
  EXPECT_EQ(rig.Plain().GetInt("LifeBar", 1), 0);
  // The earlier toast was taken from the queue before this restart, so anything pending here would
  // be a new alarm.
  EXPECT_TRUE(rig.Toasts().Pending().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

class StoreOnDisk : public ::testing::Test {
 protected:
  LogCapture log;
  StoreRig rig{Backend::Sqlite};
};

// The store stays open while the first byte of every box is inverted. The first read finds the
// damage and resets the store; the second already meets the empty replacement, which is why there
// is one toast and one backup rather than two.
TEST_F(StoreOnDisk, TamperingWhileRunningResetsTheWholeObscuredStoreAtTheNextRead) {
  rig.Obscured().SetInt("Item_GOLD", 1234);
  rig.Obscured().SetInt("BestScore", 5000);
  platform_test::RewriteBlobs(rig.ObscuredFile(), "value_box", [](int, std::vector<uint8_t>& box) { box[0] ^= 0xff; });

  EXPECT_EQ(rig.Obscured().GetInt("Item_GOLD", 0), 0);
  EXPECT_EQ(rig.Obscured().GetInt("BestScore", 0), 0);
  EXPECT_EQ(rig.Toasts().Pending().size(), 1u);
  EXPECT_EQ(FilesStartingWith(rig.Folder().Path(), "obscured_prefs.sqlite.damaged-").size(), 1u);
  rig.Obscured().SetInt("BestScore", 10);
  rig.Reopen();
  EXPECT_EQ(rig.Obscured().GetInt("BestScore", 0), 10);
}

// The clock is not advanced between the rounds, so both backups want the same dated name. The
// second must take the suffix "-2" instead of overwriting the first. Each round writes a value
// first, so the second one damages the replacement made by the first.
TEST_F(StoreOnDisk, TwoFailuresInTheSameSecondKeepBothBackups) {
  for (int i = 0; i < 2; ++i) {
    rig.Obscured().SetInt("Item_GOLD", i);
    rig.Close();
    Truncate(rig.ObscuredFile(), 100);
    rig.Reopen();
  }
  EXPECT_EQ(FilesStartingWith(rig.Folder().Path(), "obscured_prefs.sqlite.damaged-"),
            (std::vector<std::string>{"obscured_prefs.sqlite.damaged-20240501T120000Z",
                                      "obscured_prefs.sqlite.damaged-20240501T120000Z-2"}));
}

TEST_F(StoreOnDisk, NoObscuredKeyOrValueIsReadableInTheFiles) {
  rig.Plain().SetString("PlainMarker", "PlainMarkerValue");
  rig.Obscured().SetString("ActiveSpellKey_Marker", "FireballOfDoom");
  rig.Obscured().SetInt("Item_GOLD", 0x3a5b7c);
  // The three low bytes of the number in little-endian order: 0x3a5b7c gives 7c 5b 3a. The
  // explicit length sets the string's size without relying on a terminator.
  const std::string goldBytes("\x7c\x5b\x3a", 3);

  // Joins the database and its write-ahead log, since recent writes may sit only in the log while
  // the store is open. The log is normally gone once SQLite closes the last connection, hence the
  // check that it exists.
  auto everything = [&](const std::string& stem) {
    std::string bytes;
    for (const char* suffix : {"", "-wal"})
      if (std::filesystem::exists(rig.Folder() / (stem + suffix))) bytes += platform_test::ReadBytes(rig.Folder() / (stem + suffix));
    return bytes;
  };
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "while open (write-ahead log)" : "after closing");
    std::string obscured = everything(platform::kObscuredStoreFile);
    // Searches for the start of the key name, so a partly readable key is caught too.
    EXPECT_EQ(obscured.find("ActiveSpellKey"), std::string::npos);
    EXPECT_EQ(obscured.find("FireballOfDoom"), std::string::npos);
    EXPECT_EQ(obscured.find("Item_GOLD"), std::string::npos);
    EXPECT_EQ(obscured.find(goldBytes), std::string::npos);
    // The scan itself works: the plain store is in the clear.
    EXPECT_NE(everything(platform::kPlainStoreFile).find("PlainMarkerValue"), std::string::npos);
    // Ends the first pass, so the second scans the files as a finished session leaves them. The
    // call after the second pass finds the pointers already null and does nothing.
    rig.Close();
  }
}

TEST_F(StoreOnDisk, TheKeyFileIsReadableByItsOwnerOnly) {
  struct stat info {};
  ASSERT_EQ(::stat(rig.KeyFile().c_str(), &info), 0);
  // The mask drops the file type bits that st_mode also carries, leaving the permissions to
  // compare with read and write for the owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(std::filesystem::file_size(rig.KeyFile()), platform::InstallKey::kSize);

  // A key file someone opened up is narrowed again, with a warning, and still opens the store.
  rig.Obscured().SetInt("Item_GOLD", 77);
  rig.Close();
  // 0644 adds read access for group and others. The contents stay the same, so the store must
  // still decrypt 77 and nothing is lost that would deserve a toast.
  ASSERT_EQ(::chmod(rig.KeyFile().c_str(), 0644), 0);
  rig.Reopen();
  ASSERT_EQ(::stat(rig.KeyFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(log.Contains(LogSeverity::Warning, "key file"));
  EXPECT_EQ(rig.Obscured().GetInt("Item_GOLD", 0), 77);
  EXPECT_TRUE(rig.Toasts().Pending().empty());
}

TEST_F(StoreOnDisk, AKeyFileOfTheWrongSizeIsReplacedAndTheStoreStartsAfresh) {
  rig.Obscured().SetInt("Item_GOLD", 77);
  rig.Close();
  // Five bytes cannot be a key. A new key of full size takes its place, and since that one cannot
  // open the old database, both files are set aside as backups.
  platform_test::WriteBytes(rig.KeyFile(), "short");
  rig.Reopen();
  EXPECT_EQ(rig.Obscured().GetInt("Item_GOLD", 0), 0);
  EXPECT_EQ(std::filesystem::file_size(rig.KeyFile()), platform::InstallKey::kSize);
  EXPECT_EQ(FilesStartingWith(rig.Folder().Path(), "obscured_prefs.key.damaged-").size(), 1u);
  EXPECT_EQ(FilesStartingWith(rig.Folder().Path(), "obscured_prefs.sqlite.damaged-").size(), 1u);
  EXPECT_EQ(rig.Toasts().Pending().size(), 1u) << "one loss, one toast";
}

TEST(StoreWithoutASaveFolder, RunsInMemoryForTheSessionAndSaysSo) {
  LogCapture log;
  platform_test::TempFolder folder;
  // An ordinary file occupies the path, so no folder can exist there and neither store can open
  // its database.
  std::filesystem::path notAFolder = folder / "taken";
  platform_test::WriteBytes(notAFolder, "a file where the save folder should be");
  // Built by hand because the rig always uses a working folder. The handler needs the clock and
  // the toast queue first, and the stores, declared last, are destroyed before all three.
  platform::ManualClock clock(platform::ParseUtcTime("2024-05-01T12:00:00Z").Value());
  platform::ToastQueue toasts;
  platform::DamagedStoreHandler damaged(clock, toasts, platform_test::kNotices);

  auto plain = platform::OpenPlainStore(notAFolder, damaged);
  auto obscured = platform::OpenObscuredStore(notAFolder, damaged);
  plain->SetInt("LifeBar", 0);
  obscured->SetInt("Item_GOLD", 3);
  EXPECT_EQ(plain->GetInt("LifeBar", 1), 0);
  EXPECT_EQ(obscured->GetInt("Item_GOLD", 0), 3);
  // At least one error for each of the two stores; further messages are allowed.
  EXPECT_GE(log.Count(LogSeverity::Error), 2);
  ASSERT_FALSE(toasts.Pending().empty());
  EXPECT_EQ(toasts.Pending()[0].message, platform_test::kNotices.unavailableToast);
  EXPECT_EQ(platform_test::ReadBytes(notAFolder), "a file where the save folder should be");
}

}  // namespace

TEST_F(StoreOnDisk, AStoreFileThatBecameALinkToNothingIsReportedAndLeftInPlace) {
  rig.Plain().SetInt("LifeBar", 0);
  rig.Close();
  // The player keeps the saves elsewhere and linked them in; the far side is gone (an unmounted disk).
  const std::filesystem::path elsewhere = rig.Folder() / "elsewhere" / "plain_prefs.sqlite";
  // The real file has to go first, since create_symlink fails when the name is taken. The folder
  // "elsewhere" is never created, so the link leads nowhere.
  std::filesystem::remove(rig.PlainFile());
  std::filesystem::create_symlink(elsewhere, rig.PlainFile());
  rig.Reopen();

  EXPECT_TRUE(log.Contains(LogSeverity::Error, "which does not exist")) << "the dangling link is reported";
  // symlink_status looks at the link itself, whereas exists, used on the target below, follows
  // links.
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(rig.PlainFile())));
  EXPECT_EQ(std::filesystem::read_symlink(rig.PlainFile()), elsewhere) << "the link is not replaced by a fresh file";
  EXPECT_FALSE(std::filesystem::exists(elsewhere)) << "nor is a file made behind it";
  EXPECT_EQ(rig.Plain().GetInt("LifeBar", 1), 1) << "the session goes on with defaults";
}
