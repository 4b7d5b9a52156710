/*
 * Spoils the stores' files behind their backs and checks what the next opening or read makes of
 * them. The first half is a table of damages run through one test: write known progress, close,
 * damage, reopen, then compare what was lost, the backup set aside, the log and the toast. The
 * second half holds cases needing their own steps, such as tampering while open, a lost save
 * folder, a dangling link, a row from an older copy and a broken write-ahead log. Changes to a
 * closed file depend on the order close, change, reopen, and the exact backup names depend on the
 * rig's clock standing still.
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

// Names the store a case damages; the other one has to come through the same reopening untouched.
enum class Which { Plain, Obscured };

// How much of the damaged store is lost: every entry (the file is past reading), or only the
// entries the damage touched, the others being kept.
enum class Loss { All, OneEntry };

// One row of the table below. Rows that leave out the last field expect the whole store to be
// lost.
struct DamageCase {
  const char* name;
  Which store;
  // Called between Close and Reopen, so it works on files no store has open.
  std::function<void(StoreRig&)> damage;
  Loss loss = Loss::All;
};

// googletest finds this by argument-dependent lookup and prints the case name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

std::filesystem::path FileOf(StoreRig& rig, Which which) {
  return which == Which::Plain ? rig.PlainFile() : rig.ObscuredFile();
}

void Truncate(const std::filesystem::path& file, size_t size) { std::filesystem::resize_file(file, size); }

// The obscured cases pick rows by their position in key-hash order, and WriteProgress makes four,
// numbered 0 to 3. Which key sits at which position can't be told from here, so the test counts
// the surviving entries instead of naming the lost one. The out-of-range value 4294967296 is 2^32,
// one more than even an unsigned 32-bit integer can hold, while SQLite stores it without
// complaint.
const std::vector<DamageCase> kDamages = {
    {"PlainTruncatedToPartOfAPage", Which::Plain, [](StoreRig& r) { Truncate(r.PlainFile(), 1000); }},
    {"PlainTruncatedToTheFirstPage", Which::Plain, [](StoreRig& r) { Truncate(r.PlainFile(), 4096); }},
    {"PlainEmptied", Which::Plain, [](StoreRig& r) { Truncate(r.PlainFile(), 0); }},
    {"PlainOverwrittenWithText", Which::Plain,
     [](StoreRig& r) { platform_test::WriteBytes(r.PlainFile(), std::string(9000, 'z')); }},
    {"PlainOfAnUnknownSchemaVersion", Which::Plain,
     [](StoreRig& r) { platform_test::ExecOn(r.PlainFile(), "PRAGMA user_version = 7"); }},
    {"PlainEntryOfAnUnknownType", Which::Plain,
     [](StoreRig& r) { platform_test::ExecOn(r.PlainFile(), "UPDATE entries SET kind = 9 WHERE key = 'LifeBar'"); },
     Loss::OneEntry},
    {"PlainIntOutOfRange", Which::Plain,
     [](StoreRig& r) { platform_test::ExecOn(r.PlainFile(), "UPDATE entries SET value = 4294967296 WHERE key = 'LifeBar'"); },
     Loss::OneEntry},
    {"PlainStrayRow", Which::Plain,
     [](StoreRig& r) { platform_test::ExecOn(r.PlainFile(), "INSERT INTO entries VALUES('Stray', 7, 2)"); }, Loss::OneEntry},
    {"ObscuredValueByteFlipped", Which::Obscured,
     [](StoreRig& r) {
       // Flips a single bit in the middle of one box and leaves its length alone, so the damage
       // can't be noticed by size.
       platform_test::RewriteBlobs(r.ObscuredFile(), "value_box", [](int row, std::vector<uint8_t>& box) {
         if (row == 1) box[box.size() / 2] ^= 0x01;
       });
     },
     Loss::OneEntry},
    {"ObscuredValueCopiedIntoAnotherRow", Which::Obscured,
     [](StoreRig& r) {
       // Relies on RewriteBlobs calling back in ascending row order: row 0 has been saved by the
       // time row 2 takes its bytes. Row 0 keeps its own value, so one entry is lost, not two.
       std::vector<uint8_t> first;
       platform_test::RewriteBlobs(r.ObscuredFile(), "value_box", [&](int row, std::vector<uint8_t>& b) {
         if (row == 0) first = b;
         if (row == 2) b = first;
       });
     },
     Loss::OneEntry},
    {"ObscuredStrayRow", Which::Obscured,
     [](StoreRig& r) {
       // One random blob for each of the four columns. A random 32-byte hash will practically
       // never match a written key, so this adds a row and leaves the four real ones as they were.
       platform_test::ExecOn(r.ObscuredFile(), "INSERT INTO entries VALUES(randomblob(32), randomblob(24), randomblob(40), randomblob(40))");
     },
     Loss::OneEntry},
    {"ObscuredValuesSwappedBetweenKeys", Which::Obscured,
     [](StoreRig& r) {
       // Moving a value (with its nonce) to another key's row must not pass: the key name is bound in.
       std::vector<std::vector<uint8_t>> boxes, nonces;
       // The first two passes only collect: they write back the bytes they read. Both columns are
       // gathered before either is moved, as the passes below overwrite them.
       platform_test::RewriteBlobs(r.ObscuredFile(), "value_box", [&](int, std::vector<uint8_t>& b) { boxes.push_back(b); });
       platform_test::RewriteBlobs(r.ObscuredFile(), "nonce", [&](int, std::vector<uint8_t>& n) { nonces.push_back(n); });
       // Each row takes the box of the next one, the last wrapping round: with four rows, row 0
       // gets box 1 and row 3 gets box 0. The nonces below must turn by the same step, or a box
       // would fail for its wrong nonce and the binding to the key name would go untested. No row
       // keeps its own value, hence the loss of the whole store.
       platform_test::RewriteBlobs(r.ObscuredFile(), "value_box",
                                   [&](int row, std::vector<uint8_t>& b) { b = boxes[(row + 1) % boxes.size()]; });
       platform_test::RewriteBlobs(r.ObscuredFile(), "nonce",
                                   [&](int row, std::vector<uint8_t>& n) { n = nonces[(row + 1) % nonces.size()]; });
     }},
    {"ObscuredNonceChanged", Which::Obscured,
     [](StoreRig& r) {
       // Here the box is intact and just the nonce beside it differs, by one bit.
       platform_test::RewriteBlobs(r.ObscuredFile(), "nonce", [](int row, std::vector<uint8_t>& n) {
         if (row == 0) n[0] ^= 0x80;
       });
     },
     Loss::OneEntry},
    {"ObscuredValueCutShort", Which::Obscured,
     [](StoreRig& r) {
       // Three bytes are left of the box, so this case covers a length that is wrong as well as
       // contents that are.
       platform_test::RewriteBlobs(r.ObscuredFile(), "value_box", [](int row, std::vector<uint8_t>& b) {
         if (row == 2) b.resize(3);
       });
     },
     Loss::OneEntry},
    {"ObscuredTruncated", Which::Obscured, [](StoreRig& r) { Truncate(r.ObscuredFile(), 1500); }},
    {"ObscuredEmptied", Which::Obscured, [](StoreRig& r) { Truncate(r.ObscuredFile(), 0); }},
    {"ObscuredOfAnUnknownSchemaVersion", Which::Obscured,
     [](StoreRig& r) { platform_test::ExecOn(r.ObscuredFile(), "PRAGMA user_version = 3"); }},
    {"ObscuredKeyFileLost", Which::Obscured, [](StoreRig& r) { std::filesystem::remove(r.KeyFile()); }},
    {"ObscuredKeyFileFromAnotherInstall", Which::Obscured,
     [](StoreRig& r) { platform_test::WriteBytes(r.KeyFile(), std::string(32, '\x5a')); }},
};

// googletest builds a new fixture for each case, so damage done in one has no effect on the next.
class StoreDamage : public ::testing::TestWithParam<DamageCase> {
 protected:
  // Each value differs from the default the checks below read it with (LifeBar 0 against 1,
  // AUDIO_MUSIC 0.25 against 0.8), so a kept entry can be told from a lost one. A new entry needs
  // the same care, and a place in EntriesKept.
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
  // How many of the store's entries WriteProgress set still read back as written.
  int EntriesKept(Which which) {
    // The comparisons count as 0 or 1, giving 0 to 3 here and 0 to 4 for the obscured store. 0.25
    // is exact in binary, so comparing floats with == holds.
    if (which == Which::Plain)
      return (rig.Plain().GetInt("LifeBar", 1) == 0) + (rig.Plain().GetFloat("AUDIO_MUSIC", 0.8f) == 0.25f) +
             (rig.Plain().GetString("Note", "") == "kept?");
    return (rig.Obscured().GetInt("Item_GOLD", 0) == 1234) + rig.Obscured().GetBool("Tuto_FirstStart", false) +
           (rig.Obscured().GetULong("Stats_Kills", 0) == 99u) + (rig.Obscured().GetString("GameVersion", "") == "0.1.0");
  }
  void ExpectIntact(Which which) {
    if (which == Which::Plain) {
      EXPECT_EQ(rig.Plain().GetInt("LifeBar", 1), 0);
      EXPECT_EQ(rig.Plain().GetString("Note", ""), "kept?");
    } else {
      EXPECT_EQ(rig.Obscured().GetInt("Item_GOLD", 0), 1234);
      EXPECT_EQ(rig.Obscured().GetString("GameVersion", ""), "0.1.0");
    }
  }

  // Declared before the rig, so it is built first and destroyed last and captures what the stores
  // log while opening and closing.
  LogCapture log;
  StoreRig rig{Backend::Sqlite};
};

// Reads of the damaged store come before the checks on backup and toast, so damage noticed at
// opening and damage noticed at a read both count.
TEST_P(StoreDamage, IsMovedAsideWithWarningAndToastAndWhatStillHoldsIsKept) {
  const DamageCase& c = GetParam();
  WriteProgress();
  // Counted by reading rather than fixed as a number, so the expectation below follows
  // WriteProgress: 3 for the plain store, 4 for the obscured one.
  const int written = EntriesKept(c.store);
  rig.Close();
  c.damage(rig);
  std::filesystem::path file = FileOf(rig, c.store);
  // Taken before Reopen, which may move this file away and put a fresh one under its name.
  std::string damagedBytes = platform_test::ReadBytes(file);

  rig.Reopen();

  if (c.loss == Loss::All) {
    ExpectDefaults(c.store);
  } else {
    // A stray row is an extra one, so all the written entries should survive it; other
    // single-entry damage costs one of them. The case is recognised by its name: a new case that
    // adds a row must have "Stray" in its name or the count will be off by one.
    const bool stray = std::string(c.name).find("Stray") != std::string::npos;
    EXPECT_EQ(EntriesKept(c.store), stray ? written : written - 1) << "only the damaged entry is lost";
  }
  ExpectIntact(c.store == Which::Plain ? Which::Obscured : Which::Plain);
  std::string backupName = file.filename().string() + ".damaged-20240501T120000Z";
  // The search goes by prefix, so comparing with a one-name list also rules out a second backup
  // such as one ending in "-2".
  EXPECT_EQ(FilesStartingWith(rig.Folder().Path(), backupName), std::vector<std::string>{backupName});
  // Compared inside EXPECT_TRUE, so a mismatch does not print two binary files into the test
  // output.
  EXPECT_TRUE(platform_test::ReadBytes(rig.Folder() / backupName) == damagedBytes) << "the backup is the damaged file";
  EXPECT_TRUE(log.Contains(LogSeverity::Warning, c.store == Which::Plain ? "plain preference store" : "obscured preference store"));
  // An ASSERT, because the lines below index the first toast.
  ASSERT_EQ(rig.Toasts().Pending().size(), 1u);
  if (c.loss == Loss::All)
    EXPECT_EQ(rig.Toasts().Pending()[0].message, platform_test::kNotices.damagedToast);
  else
    EXPECT_EQ(rig.Toasts().Pending()[0].message.rfind("test: reset ", 0), 0u) << "the player hears what was reset";

  // The fresh store is a sound one: it keeps new values across a start, with no further alarm.
  rig.Toasts().TakePending();
  rig.Obscured().SetInt("Item_GOLD", 5);
  rig.Plain().SetInt("LifeBar", 0);
  // The earlier toast was taken off the queue above, so one found after this opening would be a
  // new alarm.
  rig.Reopen();
  EXPECT_EQ(rig.Obscured().GetInt("Item_GOLD", 0), 5);
  EXPECT_EQ(rig.Plain().GetInt("LifeBar", 1), 0);
  EXPECT_TRUE(rig.Toasts().Pending().empty());
}

// The case name becomes part of the test's name, so it must be unique and made of letters, digits
// and underscores, as googletest demands.
INSTANTIATE_TEST_SUITE_P(Cases, StoreDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

class StoreOnDisk : public ::testing::Test {
 protected:
  LogCapture log;
  StoreRig rig{Backend::Sqlite};
};

// The store stays open while a second SQLite connection changes its file, so the damage has to be
// noticed by a read and not by the checks at opening.
TEST_F(StoreOnDisk, TamperingWhileRunningCostsTheTamperedEntryAtTheNextRead) {
  rig.Obscured().SetInt("Item_GOLD", 1234);
  rig.Obscured().SetInt("BestScore", 5000);
  rig.Obscured().SetInt("PlayerLevel", 8);
  platform_test::RewriteBlobs(rig.ObscuredFile(), "value_box", [&](int row, std::vector<uint8_t>& box) {
    if (row == 0) box[0] ^= 0xff;
  });

  // One of the three was hit, whichever key has the lowest hash. Each fallback differs from the
  // value written, so the sum is the number of entries that survived.
  const int kept = (rig.Obscured().GetInt("Item_GOLD", 0) == 1234) + (rig.Obscured().GetInt("BestScore", 0) == 5000) +
                   (rig.Obscured().GetInt("PlayerLevel", 1) == 8);
  EXPECT_EQ(kept, 2) << "a level-8 player stays at level 8 unless that very entry was hit";
  // Three reads followed the tampering, but the loss is announced once and one backup is made.
  EXPECT_EQ(rig.Toasts().Pending().size(), 1u);
  EXPECT_EQ(FilesStartingWith(rig.Folder().Path(), "obscured_prefs.sqlite.damaged-").size(), 1u);
  rig.Obscured().SetInt("BestScore", 10);
  rig.Reopen();
  EXPECT_EQ(rig.Obscured().GetInt("BestScore", 0), 10);
  // The first toast was not taken off the queue, so a count still at 1 means the reopening added
  // none.
  EXPECT_EQ(rig.Toasts().Pending().size(), 1u) << "the fresh file is sound";
}

// The clock does not move between the two rounds, so both backups ask for the same time stamp and
// the second has to find another name instead of overwriting the first.
TEST_F(StoreOnDisk, TwoFailuresInTheSameSecondKeepBothBackups) {
  for (int i = 0; i < 2; ++i) {
    rig.Obscured().SetInt("Item_GOLD", i);
    rig.Close();
    Truncate(rig.ObscuredFile(), 100);
    rig.Reopen();
  }
  // The names come back sorted, and a name sorts before a longer one that begins with it, so the
  // "-2" backup is second.
  EXPECT_EQ(FilesStartingWith(rig.Folder().Path(), "obscured_prefs.sqlite.damaged-"),
            (std::vector<std::string>{"obscured_prefs.sqlite.damaged-20240501T120000Z",
                                      "obscured_prefs.sqlite.damaged-20240501T120000Z-2"}));
}

TEST_F(StoreOnDisk, NoObscuredKeyOrValueIsReadableInTheFiles) {
  rig.Plain().SetString("PlainMarker", "PlainMarkerValue");
  rig.Obscured().SetString("ActiveSpellKey_Marker", "FireballOfDoom");
  rig.Obscured().SetInt("Item_GOLD", 0x3a5b7c);
  // The low three bytes of 0x3a5b7c in little-endian order, as the integer would lie in the file
  // if it were written plainly. The top byte is zero and left out.
  const std::string goldBytes("\x7c\x5b\x3a", 3);

  // Joins the store's file and its write-ahead log, skipping one that doesn't exist: recent writes
  // may sit only in the log while the store is open, and SQLite normally removes the log at a
  // clean close.
  auto everything = [&](const std::string& stem) {
    std::string bytes;
    for (const char* suffix : {"", "-wal"})
      if (std::filesystem::exists(rig.Folder() / (stem + suffix))) bytes += platform_test::ReadBytes(rig.Folder() / (stem + suffix));
    return bytes;
  };
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "while open (write-ahead log)" : "after closing");
    std::string obscured = everything(platform::kObscuredStoreFile);
    EXPECT_EQ(obscured.find("ActiveSpellKey"), std::string::npos);
    EXPECT_EQ(obscured.find("FireballOfDoom"), std::string::npos);
    EXPECT_EQ(obscured.find("Item_GOLD"), std::string::npos);
    EXPECT_EQ(obscured.find(goldBytes), std::string::npos);
    // The scan itself works: the plain store is in the clear.
    EXPECT_NE(everything(platform::kPlainStoreFile).find("PlainMarkerValue"), std::string::npos);
    // Ends the first pass so that the second scans the files as they are after closing. It also
    // runs at the end of the second pass, so Close must accept a rig that is already closed.
    rig.Close();
  }
}

TEST_F(StoreOnDisk, TheKeyFileIsReadableByItsOwnerOnly) {
  struct stat info {};
  ASSERT_EQ(::stat(rig.KeyFile().c_str(), &info), 0);
  // The mask keeps the permission bits and drops the file type that st_mode also holds; 0600 is
  // read and write for the owner, nothing for group and others.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(std::filesystem::file_size(rig.KeyFile()), platform::InstallKey::kSize);

  // A key file someone opened up is narrowed again, with a warning, and still opens the store.
  rig.Obscured().SetInt("Item_GOLD", 77);
  rig.Close();
  ASSERT_EQ(::chmod(rig.KeyFile().c_str(), 0644), 0);
  rig.Reopen();
  // Read again, as info still holds the state from before the chmod.
  ASSERT_EQ(::stat(rig.KeyFile().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_TRUE(log.Contains(LogSeverity::Warning, "key file"));
  EXPECT_EQ(rig.Obscured().GetInt("Item_GOLD", 0), 77);
  EXPECT_TRUE(rig.Toasts().Pending().empty());
}

// Entries written under the old key can't be read with its replacement, so the gold falls back to
// 0. Key file and store are each backed up, yet the player gets a single toast.
TEST_F(StoreOnDisk, AKeyFileOfTheWrongSizeIsReplacedAndTheStoreStartsAfresh) {
  rig.Obscured().SetInt("Item_GOLD", 77);
  rig.Close();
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
  // A regular file at this path means no folder can be made there, whatever the user's
  // permissions, so the case also works when the tests run as root.
  std::filesystem::path notAFolder = folder / "taken";
  platform_test::WriteBytes(notAFolder, "a file where the save folder should be");
  platform::ManualClock clock(platform::ParseUtcTime("2024-05-01T12:00:00Z").Value());
  platform::ToastQueue toasts;
  platform::DamagedStoreHandler damaged(clock, toasts, platform_test::kNotices);

  auto plain = platform::OpenPlainStore(notAFolder, damaged);
  auto obscured = platform::OpenObscuredStore(notAFolder, damaged);
  plain->SetInt("LifeBar", 0);
  obscured->SetInt("Item_GOLD", 3);
  EXPECT_EQ(plain->GetInt("LifeBar", 1), 0);
  EXPECT_EQ(obscured->GetInt("Item_GOLD", 0), 3);
  // At least one error from each of the two stores.
  EXPECT_GE(log.Count(LogSeverity::Error), 2);
  ASSERT_FALSE(toasts.Pending().empty());
  EXPECT_EQ(toasts.Pending()[0].message, platform_test::kNotices.unavailableToast);
  // The file in the way is the user's own and must come through unchanged.
  EXPECT_EQ(platform_test::ReadBytes(notAFolder), "a file where the save folder should be");
}

}  // namespace

TEST_F(StoreOnDisk, AStoreFileThatBecameALinkToNothingIsReportedAndLeftInPlace) {
  rig.Plain().SetInt("LifeBar", 0);
  rig.Close();
  // The player keeps the saves elsewhere and linked them in; the far side is gone (an unmounted disk).
  const std::filesystem::path elsewhere = rig.Folder() / "elsewhere" / "plain_prefs.sqlite";
  // The target's parent folder is not created either, so the link leads nowhere from the start.
  std::filesystem::remove(rig.PlainFile());
  std::filesystem::create_symlink(elsewhere, rig.PlainFile());
  rig.Reopen();

  EXPECT_TRUE(log.Contains(LogSeverity::Error, "which does not exist")) << "the dangling link is reported";
  // symlink_status looks at the link itself, where status would follow it and report a missing
  // file.
  EXPECT_TRUE(std::filesystem::is_symlink(std::filesystem::symlink_status(rig.PlainFile())));
  EXPECT_EQ(std::filesystem::read_symlink(rig.PlainFile()), elsewhere) << "the link is not replaced by a fresh file";
  EXPECT_FALSE(std::filesystem::exists(elsewhere)) << "nor is a file made behind it";
  // The 0 written earlier went away with the removed file, so the fallback 1 is the right answer
  // here.
  EXPECT_EQ(rig.Plain().GetInt("LifeBar", 1), 1) << "the session goes on with defaults";
}

TEST_F(StoreOnDisk, AStoreOfTheVersionBeforeItsIndexOpensWithEveryEntryAndGainsOne) {
  rig.Obscured().SetInt("Item_GOLD", 1234);
  rig.Obscured().SetString("GameVersion", "0.1.0");
  rig.Close();
  // Turns the file back into the older format: no index row, and the version number that goes with
  // that.
  platform_test::ExecOn(rig.ObscuredFile(), "DELETE FROM entries WHERE key_hash = zeroblob(32); PRAGMA user_version = 1");
  rig.Reopen();
  EXPECT_EQ(rig.Obscured().GetInt("Item_GOLD", 0), 1234);
  EXPECT_EQ(rig.Obscured().GetString("GameVersion", ""), "0.1.0");
  EXPECT_TRUE(rig.Toasts().Pending().empty()) << "nothing was lost";
  // A second start reads the file as the upgrade left it, so an index that was wrongly built or
  // not saved would show here.
  rig.Close();
  rig.Reopen();
  EXPECT_EQ(rig.Obscured().GetInt("Item_GOLD", 0), 1234) << "the index it was given holds at the next start";
  EXPECT_TRUE(rig.Toasts().Pending().empty());
}

TEST_F(StoreOnDisk, ARowCopiedInFromAnOlderCopyOfTheStoreIsFoundAndOnlyItIsReset) {
  rig.Obscured().SetInt("Item_GOLD", 100);
  // Closing first puts the commit into the main file, so copying that one file is enough to have
  // the older state complete.
  rig.Close();
  const std::filesystem::path older = rig.Folder() / "older.sqlite";
  std::filesystem::copy_file(rig.ObscuredFile(), older);
  rig.Reopen();
  rig.Obscured().SetInt("Item_GOLD", 2000);
  // Written after the copy was taken, so the older file has no row for it and the join on key_hash
  // below replaces the gold row alone.
  rig.Obscured().SetInt("PlayerLevel", 8);
  rig.Close();
  // The older gold row, which authenticates on its own, put back over the current one.
  platform_test::ExecOn(rig.ObscuredFile(),
                        "ATTACH '" + older.string() + "' AS older;"
                        " UPDATE entries SET nonce = o.nonce, name_box = o.name_box, value_box = o.value_box"
                        " FROM (SELECT * FROM older.entries) AS o WHERE entries.key_hash = o.key_hash"
                        " AND entries.key_hash != zeroblob(32);");
  rig.Reopen();

  EXPECT_EQ(rig.Obscured().GetInt("Item_GOLD", 0), 0) << "neither the older gold nor the newer passes";
  EXPECT_EQ(rig.Obscured().GetInt("PlayerLevel", 1), 8) << "the rest of the progress is kept";
  ASSERT_EQ(rig.Toasts().Pending().size(), 1u);
  // The message names the entry and the reason, so an old row is told apart from one whose bytes
  // are damaged.
  EXPECT_EQ(rig.Toasts().Pending()[0].message, "test: reset Item_GOLD (an older copy)");
}

// SQLite's log checksums run on from frame to frame, so one bad frame ends the recovery there and
// the later commits vanish without an error from SQLite. The store has to notice that by itself.
TEST_F(StoreOnDisk, ADamagedWriteAheadLogThatWouldDropLaterCommitsIsNoticed) {
  rig.Obscured().SetInt("PlayerLevel", 8);
  rig.Close();  // in the file itself
  rig.Reopen();
  for (int i = 1; i <= 4; ++i) rig.Obscured().SetInt("Item_GOLD", i * 100);  // a commit each, in the log
  const std::filesystem::path wal = rig.ObscuredFile().string() + "-wal";
  ASSERT_TRUE(std::filesystem::exists(wal));
  // The folder as a crash would leave it, with a byte of the log's first frame flipped.
  StoreRig crashed{Backend::Sqlite};
  // Closed before its files are replaced, so it neither holds the old ones open nor writes over
  // the copies.
  crashed.Close();
  // The key file goes along because the second rig has a key of its own, which could not open
  // these entries. The first rig is still open, so its main file holds PlayerLevel while the four
  // gold commits are in the log.
  for (const char* name : {platform::kObscuredStoreFile, platform::kObscuredKeyFile})
    std::filesystem::copy_file(rig.Folder() / name, crashed.Folder() / name, std::filesystem::copy_options::overwrite_existing);
  std::string log = platform_test::ReadBytes(wal);
  // A log starts with a 32-byte header and each frame with one of 24 bytes, so this is byte 200 of
  // the first frame's page, offset 256 in the file.
  log[32 + 24 + 200] ^= 0x10;
  platform_test::WriteBytes(crashed.ObscuredFile().string() + "-wal", log);
  crashed.Reopen();

  EXPECT_TRUE(log.size() > 0);
  // The local string named log hides the fixture's capture, hence this->.
  EXPECT_TRUE(this->log.Contains(LogSeverity::Warning, "write-ahead log is damaged"));
  ASSERT_EQ(crashed.Toasts().Pending().size(), 1u) << "the player is told, not left with older progress unawares";
  EXPECT_NE(crashed.Toasts().Pending()[0].message.find("the changes saved after the damaged part of its log"),
            std::string::npos)
      << crashed.Toasts().Pending()[0].message;
  EXPECT_EQ(FilesStartingWith(crashed.Folder().Path(), "obscured_prefs.sqlite.damaged-").size(), 2u)
      << "the file and its log are kept aside";
  EXPECT_EQ(crashed.Obscured().GetInt("PlayerLevel", 1), 8) << "what the file itself holds is kept";
}
