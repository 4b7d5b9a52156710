/*
 * Runs real child processes to check how links are handed to the system opener. One test has a
 * small shell script write down the arguments it received and compares them with the link; the
 * other names a program that does not exist and expects an error in the log.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/device/link_opener.h"
#include "platform_test_support.h"
#include "sqlite_poke.h"

namespace {

// The opener runs detached; wait (bounded) for what it writes.
std::string WaitForContent(const std::filesystem::path& file, const std::string& expected) {
  // Polls for up to about 5 seconds (1000 waits of 5 ms). The content is compared, not just the
  // file's existence, because the shell creates the file before printf fills it. On timeout the
  // last content read is returned, so the failed comparison shows it.
  std::string content;
  for (int i = 0; i < 1000; ++i) {
    if (std::filesystem::exists(file)) {
      content = platform_test::ReadBytes(file);
      if (content == expected) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return content;
}

TEST(SystemLinkOpener, PassesTheLinkAsOneArgumentAndNeverThroughAShell) {
  platform_test::LogCapture log;
  platform_test::TempFolder folder;
  std::filesystem::path out = folder / "argv";
  std::filesystem::path trap = folder / "pwned";
  // The stand-in opener prints how many arguments it got, then the first.
  platform::SystemLinkOpener opener(
      {"/bin/sh", "-c", "printf '%s\\n' \"$#\" \"$1\" > '" + out.string() + "'", "opener"});
  // Quotes, separators, both forms of command substitution and a pipe: a shell parsing this text
  // would run a touch and create the trap file.
  const std::string link = "mailto:help@example.org?subject=Skelvane - Support;touch '" + trap.string() +
                           "' && $(touch " + trap.string() + ") `touch " + trap.string() + "` | *";
  opener.OpenLink(link);
  EXPECT_EQ(WaitForContent(out, "1\n" + link + "\n"), "1\n" + link + "\n");
  EXPECT_FALSE(std::filesystem::exists(trap));
  EXPECT_EQ(log.Count(engine::LogSeverity::Error), 0);
}

TEST(SystemLinkOpener, AnOpenerThatCannotStartIsLogged) {
  platform_test::LogCapture log;
  platform::SystemLinkOpener opener({"/nonexistent/opener"});
  opener.OpenLink("market://details?id=com.skelvane.game");
  EXPECT_TRUE(log.Contains(engine::LogSeverity::Error, "No such file"));
}

}  // namespace
