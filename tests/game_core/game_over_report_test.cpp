// The "gameOver" analytics event: its five texts, the played time without days, truncated tallies.
#include <gtest/gtest.h>

#include <string>

#include "game/core/game_manager.h"
#include "game/core/game_over_report.h"
#include "tests/game_support/game_test_world.h"

namespace {

// A missing key or a value that is not text throws here and fails the test, so a number sent in
// place of a text cannot slip through.
std::string Text(const platform::AnalyticsParams& params, const std::string& key) {
  return std::get<std::string>(params.at(key));
}

// 3725 seconds are 1 hour, 2 minutes and 5 seconds. 25 hours lose one whole day and leave
// 01:00:00; 3 days and 61 seconds leave 00:01:01. Fractions are cut, not rounded, so 59.999 stays
// at 59, and a negative span reads like its positive twin.
TEST(GameOverReport, PlayedTimeIsHoursMinutesSecondsWithDaysDropped) {
  struct Case {
    double seconds;
    const char* text;
  } const cases[] = {
      {0, "00:00:00"},          {59.999, "00:00:59"},      {3725, "01:02:05"},
      {25 * 3600, "01:00:00"},  {86399, "23:59:59"},       {3 * 86400 + 61, "00:01:01"},
      {-3725, "01:02:05"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::FormatPlayedTime(c.seconds), c.text) << c.seconds;
  // Beyond any battle's length a span is cut at the same bound on either side of zero, never wrapped
  // into a negative count.
  EXPECT_EQ(game::FormatPlayedTime(-1e300), game::FormatPlayedTime(1e300));
}

// Rounding down would give -1 and -8 for the two negative values, and rounding to nearest would
// give 100 for 99.9. A result of zero carries no minus sign, and large values are written out in
// full without an exponent.
TEST(GameOverReport, TalliesAreTruncatedTowardZero) {
  EXPECT_EQ(game::TruncatedDecimal(99.9), "99");
  EXPECT_EQ(game::TruncatedDecimal(-0.5), "0");
  EXPECT_EQ(game::TruncatedDecimal(-7.9), "-7");
  EXPECT_EQ(game::TruncatedDecimal(123456789.0), "123456789");
}

// Each hook returns a value whose fraction must vanish: 99.9 becomes "99", 40.5 becomes "40" and
// 3725.4 seconds become "01:02:05". All values travel as text, the mission index included.
TEST(GameOverReport, TheManagerSendsFiveTextsOncePerBattle) {
  gametest::GameTestWorld w;
  game::GameManager::Hooks().currentMissionIndex = [] { return 12; };
  game::GameManager::Hooks().score = [] { return 99.9; };
  game::GameManager::Hooks().goldsWin = [] { return 40.5; };
  game::GameManager::Hooks().experienceWin = [] { return 7.0; };
  game::GameManager::Hooks().playedSeconds = [] { return 3725.4; };
  engine::GameObject& object = w.Dormant("GameManager");
  object.AddComponent<game::GameManager>();
  object.SetActive(true);
  game::GameManager::RaiseNewGame();
  game::GameManager::RaiseGameOver();
  // The assertion stops the test when nothing was sent, so the index below never reaches into an
  // empty list.
  ASSERT_EQ(w.test.analytics->Sent().size(), 1u);
  const auto& sent = w.test.analytics->Sent()[0];
  EXPECT_EQ(sent.name, "gameOver");
  EXPECT_EQ(sent.params.size(), 5u);
  EXPECT_EQ(Text(sent.params, "lvl"), "12");
  EXPECT_EQ(Text(sent.params, "score"), "99");
  EXPECT_EQ(Text(sent.params, "gold"), "40");
  EXPECT_EQ(Text(sent.params, "exp"), "7");
  EXPECT_EQ(Text(sent.params, "time"), "01:02:05");
}

// This test installs no hooks. The tallies then fall back to zero, while a battle without a
// mission index is reported as "Survival" rather than as a number.
TEST(GameOverReport, WithNoTallyInTheSceneTheEventStillGoesOutWithZeros) {
  gametest::GameTestWorld w;
  engine::GameObject& object = w.Dormant("GameManager");
  object.AddComponent<game::GameManager>();
  object.SetActive(true);
  game::GameManager::RaiseNewGame();
  game::GameManager::RaiseGameOver();
  ASSERT_EQ(w.test.analytics->Sent().size(), 1u);
  const auto& params = w.test.analytics->Sent()[0].params;
  EXPECT_EQ(Text(params, "lvl"), "Survival");
  EXPECT_EQ(Text(params, "score"), "0");
  EXPECT_EQ(Text(params, "time"), "00:00:00");
}

}  // namespace
