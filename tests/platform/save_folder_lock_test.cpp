// One game owns a save folder at a time, and the temporary files of one game are its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/device/save_folder_lock.h"
#include "platform/files/durable_file.h"
#include "platform_test_support.h"

namespace {

// The unnamed stream is closed when the statement ends, so the file exists with its one byte on
// return.
void Touch(const std::filesystem::path& file) { std::ofstream(file) << "x"; }

TEST(SaveFolderLock, ASecondGameOnTheSameFolderIsToldItIsInUse) {
  platform_test::TempFolder folder;
  const std::filesystem::path saves = folder / "saves";
  std::string error;
  auto first = platform::SaveFolderLock::Acquire(saves, error);
  ASSERT_TRUE(first) << error;
  EXPECT_TRUE(std::filesystem::is_directory(saves)) << "a fresh install's folder is made";

  // Both attempts come from the same process, so the lock must also conflict between two holders
  // inside one process.
  auto second = platform::SaveFolderLock::Acquire(saves, error);
  EXPECT_FALSE(second);
  EXPECT_NE(error.find("is in use by another game"), std::string::npos) << error;
  EXPECT_NE(error.find(saves.string()), std::string::npos) << error;

  first.reset();
  // The lock is held by its object: resetting the first one frees the folder. This new one is a
  // temporary and lets go again after the check.
  EXPECT_TRUE(platform::SaveFolderLock::Acquire(saves, error)) << "free again once the first game is gone: " << error;
}

TEST(SaveFolderLock, TheOwnerClearsWhatACrashedGameLeftHalfWritten) {
  platform_test::TempFolder folder;
  // The first three have ".new-" followed by a number, one with a further "-wal", and count as
  // leftovers. "notes.new-player.txt" also contains ".new-" but no number follows, so it must
  // survive.
  for (const char* name : {"plain_prefs.sqlite.new-4242", "plain_prefs.sqlite.new-4242-wal", "ad_consent.new-17",
                           "plain_prefs.sqlite", "notes.new-player.txt"})
    Touch(folder / name);
  std::string error;
  // The clearing happens inside Acquire, so the files are checked while the lock is still held.
  auto lock = platform::SaveFolderLock::Acquire(folder.Path(), error);
  ASSERT_TRUE(lock) << error;
  for (const char* gone : {"plain_prefs.sqlite.new-4242", "plain_prefs.sqlite.new-4242-wal", "ad_consent.new-17"})
    EXPECT_FALSE(std::filesystem::exists(folder / gone)) << gone;
  for (const char* kept : {"plain_prefs.sqlite", "notes.new-player.txt"})
    EXPECT_TRUE(std::filesystem::exists(folder / kept)) << kept;
}

TEST(DurableFile, TheTemporaryNameIsThisProcesssOwn) {
  // With process id 4242 this gives "/saves/ad_consent.new-4242", the form of name that the lock's
  // owner clears away.
  const std::filesystem::path temporary = platform::TemporaryNameFor("/saves/ad_consent");
  EXPECT_EQ(temporary, std::filesystem::path("/saves/ad_consent.new-" + std::to_string(::getpid())));
}

}  // namespace
