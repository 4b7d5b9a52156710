// A process writing to both stores is killed at random moments, again and again. After each kill the
// stores must open without complaint and hold exactly the first m writes of the sequence, for an m no
// smaller than the count of writes whose set had returned (the one in flight may or may not be in).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/random.h"
#include "store_rig.h"

using platform_test::FilesStartingWith;
using platform_test::LogCapture;

namespace {

constexpr int kKeysPerStore = 3;
constexpr int kKills = 50;
constexpr int kMaxKillDelayMicroseconds = 40000;

// Write j goes to the plain store when j is even, the obscured one when odd, under key "k<(j/2)%3>",
// with the value j: so the entry (store s, key q) holds the last j below m with j % 6 == s + 2q.
std::string KeyOf(int64_t j) { return "k" + std::to_string((j / 2) % kKeysPerStore); }

void Apply(int64_t j, platform::PlainPreferenceStore& plain, platform::ObscuredPreferenceStore& obscured) {
  if (j % 2 == 0)
    plain.SetInt(KeyOf(j), static_cast<int32_t>(j));
  else
    obscured.SetInt(KeyOf(j), static_cast<int32_t>(j));
}

std::optional<int64_t> Expected(int64_t m, int store, int key) {
  int64_t residue = store + 2 * key;
  if (m <= residue) return std::nullopt;
  return (m - 1 - residue) / 6 * 6 + residue;
}

struct Stores {
  platform::ManualClock clock{platform::ParseUtcTime("2024-05-01T12:00:00Z").Value()};
  platform::ToastQueue toasts;
  platform::DamagedStoreHandler damaged{clock, toasts, {}};
  std::unique_ptr<platform::PlainPreferenceStore> plain;
  std::unique_ptr<platform::ObscuredPreferenceStore> obscured;
  explicit Stores(const std::filesystem::path& folder)
      : plain(platform::OpenPlainStore(folder, damaged)), obscured(platform::OpenObscuredStore(folder, damaged)) {}
};

[[noreturn]] void RunWriter(const std::filesystem::path& folder, int64_t first, int ackFd) {
  engine::Logger::SetEcho(false);
  Stores stores(folder);
  for (int64_t j = first;; ++j) {
    Apply(j, *stores.plain, *stores.obscured);
    if (::write(ackFd, &j, sizeof j) != static_cast<ssize_t>(sizeof j)) ::_exit(2);
  }
}

// The number of writes the stores hold, after checking that they hold exactly that prefix.
int64_t CheckPrefix(const std::filesystem::path& folder) {
  Stores stores(folder);
  std::array<std::array<std::optional<int64_t>, kKeysPerStore>, 2> seen{};
  int64_t m = 0;
  for (int key = 0; key < kKeysPerStore; ++key) {
    std::string name = "k" + std::to_string(key);
    if (stores.plain->HasKey(name)) seen[0][key] = stores.plain->GetInt(name, -1);
    if (stores.obscured->HasKey(name)) seen[1][key] = stores.obscured->GetInt(name, -1);
    for (int s = 0; s < 2; ++s)
      if (seen[s][key]) m = std::max(m, *seen[s][key] + 1);
  }
  for (int s = 0; s < 2; ++s)
    for (int key = 0; key < kKeysPerStore; ++key)
      EXPECT_EQ(seen[s][key], Expected(m, s, key)) << "store " << s << " key " << key << " after " << m << " writes";
  EXPECT_TRUE(stores.toasts.Pending().empty()) << "a kill must never look like damage";
  return m;
}

TEST(StoreCrash, EveryKillLeavesExactlyAPrefixOfTheWrites) {
  LogCapture log;
  platform_test::TempFolder folder;
  engine::Random random(20240501);
  int64_t acknowledged = 0;  // writes whose set had returned in a writer

  for (int kill = 0; kill < kKills && !::testing::Test::HasFailure(); ++kill) {
    int64_t held = CheckPrefix(folder.Path());
    ASSERT_GE(held, acknowledged) << "a write that had returned was lost (kill " << kill << ")";
    ASSERT_LE(held, acknowledged + 1) << "more writes than were made (kill " << kill << ")";
    acknowledged = held;

    int acks[2];
    ASSERT_EQ(::pipe(acks), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(acks[0]);
      RunWriter(folder.Path(), held, acks[1]);
    }
    ::close(acks[1]);
    // Most kills wait for the writer's first write, so a loaded machine that starves the writer still
    // sees the sequence advance; every fifth kill may land anywhere, the stores' opening included.
    const bool anywhere = kill % 5 == 0;
    int64_t first = 0;
    if (!anywhere && ::read(acks[0], &first, sizeof first) == static_cast<ssize_t>(sizeof first))
      acknowledged = std::max(acknowledged, first + 1);
    ::usleep(static_cast<useconds_t>(random.Range(0, kMaxKillDelayMicroseconds)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own with status " << status;
    int64_t j = 0;
    while (::read(acks[0], &j, sizeof j) == static_cast<ssize_t>(sizeof j)) acknowledged = std::max(acknowledged, j + 1);
    ::close(acks[0]);
  }
  int64_t held = CheckPrefix(folder.Path());
  EXPECT_GE(held, acknowledged);
  EXPECT_GE(held, kKills - kKills / 5) << "the writers should have got well into the sequence";
  EXPECT_TRUE(FilesStartingWith(folder.Path(), "prefs.sqlite.damaged").empty());
  EXPECT_TRUE(FilesStartingWith(folder.Path(), "obscured_prefs.sqlite.damaged").empty());
  EXPECT_EQ(log.Count(engine::LogSeverity::Warning) + log.Count(engine::LogSeverity::Error), 0);
}

}  // namespace
