/*
 * Checks that analytics events are written to a file as one JSON object per line and are also
 * passed to subscribers. A manual clock supplies the timestamps, so the expected times are exact.
 * Subscribers get their events even when the file cannot be written.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "platform/analytics/json_lines_analytics.h"
#include "platform/device/clock.h"
#include "platform_test_support.h"

namespace {

// A line that is not complete JSON makes parse throw, which fails the test; a file that cannot be
// opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST(JsonLinesAnalytics, AppendsEachEventAsAJsonLineAndTellsSubscribers) {
  platform_test::TempFolder folder;
  platform::ManualClock clock(platform::ParseUtcTime("2024-05-01T12:00:00Z").Value());
  std::filesystem::path file = folder / "nested" / "analytics.jsonl";
  std::vector<std::string> seen;
  {
    platform::JsonLinesAnalytics analytics(file, clock);
    analytics.Events().Subscribe([&](const platform::AnalyticsEvent& e) {
      seen.push_back(std::string(e.name) + "/" + std::to_string(e.params.size()));
    });
    analytics.CustomEvent("gameOver", {{"lvl", int64_t{3}}, {"score", int64_t{1500}}, {"time", 92.5}, {"mode", "Mission"}});
    // Moves the second event's time from 12:00:00 to 12:01:01.
    clock.Advance(61);
    // Read before closing: each line is on disk when the call returns.
    EXPECT_EQ(ReadLines(file).size(), 1u);
    analytics.CustomEvent("gameOver", {});
  }
  // A second instance on the same file must append, leaving three lines in all.
  platform::JsonLinesAnalytics again(file, clock);
  // The line break must be escaped in the file, or ReadLines would split the event in two.
  again.CustomEvent("third", {{"quote", "a \"b\"\nc"}});

  auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 3u);
  // Parsed values are compared, so key order and spacing do not matter.
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"time":"2024-05-01T12:00:00.000Z","name":"gameOver",
      "params":{"lvl":3,"score":1500,"time":92.5,"mode":"Mission"}})"));
  EXPECT_EQ(lines[1]["time"], "2024-05-01T12:01:01.000Z");
  // No parameters still gives an empty object, not null.
  EXPECT_EQ(lines[1]["params"], nlohmann::json::object());
  EXPECT_EQ(lines[2]["params"]["quote"], "a \"b\"\nc");
  // The third event is absent because nothing subscribed to the second instance.
  EXPECT_EQ(seen, (std::vector<std::string>{"gameOver/4", "gameOver/0"}));
}

TEST(JsonLinesAnalytics, AnUnwritableFileIsLoggedOnceAndEventsStillReachSubscribers) {
  platform_test::LogCapture log;
  platform_test::TempFolder folder;
  platform::ManualClock clock(platform::ParseUtcTime("2024-05-01T12:00:00Z").Value());
  platform::JsonLinesAnalytics analytics(folder.Path(), clock);  // a folder, not a file
  int seen = 0;
  analytics.Events().Subscribe([&](const platform::AnalyticsEvent&) { ++seen; });
  analytics.CustomEvent("gameOver", {});
  analytics.CustomEvent("gameOver", {});
  EXPECT_EQ(seen, 2);
  // Two events failed to be written, but only one error is logged.
  EXPECT_EQ(log.Count(engine::LogSeverity::Error), 1);
}

}  // namespace
