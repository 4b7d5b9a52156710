/*
 * Checks the parsers that turn text into UTC times and ads modes, with accepted inputs and refused
 * ones. Parsing returns a result holding either a value or an error text, so each test looks at
 * Ok() before it relies on one of them in the case loops. Refusals are judged by their wording
 * too, as the message should tell what was wrong.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/ads_mode.h"
#include "platform/device/utc_time.h"

namespace {

using namespace std::chrono;

TEST(UtcTime, ReadsIsoUtcTimes) {
  struct Case {
    const char* text;
    const char* formatted;
  };
  // Output always has three decimals, so ".5" becomes ".500". The 1899 case lies before the 1970
  // epoch, where the millisecond count is negative.
  const std::vector<Case> cases = {
      {"2024-05-01T12:00:00Z", "2024-05-01T12:00:00.000Z"},
      {"2024-02-29T23:59:59.5Z", "2024-02-29T23:59:59.500Z"},
      {"1899-12-30T00:00:00.007Z", "1899-12-30T00:00:00.007Z"},
      {"2000-01-01T08:30:00+00:00", "2000-01-01T08:30:00.000Z"},
  };
  for (const Case& c : cases) {
    auto parsed = platform::ParseUtcTime(c.text);
    ASSERT_TRUE(parsed.Ok()) << c.text << ": " << parsed.Error();
    EXPECT_EQ(platform::FormatUtcTime(parsed.Value()), c.formatted);
    EXPECT_EQ(platform::ParseUtcTime(platform::FormatUtcTime(parsed.Value())).Value(), parsed.Value());
  }
  // One day and one second: 86400 + 1 = 86401 seconds, or 86401000 milliseconds.
  EXPECT_EQ(platform::ParseUtcTime("1970-01-02T00:00:01Z").Value().time_since_epoch(), milliseconds(86401000));
  // The compact form drops the fraction without rounding, so 09.999 seconds stays 09.
  EXPECT_EQ(platform::FormatCompactUtcTime(platform::ParseUtcTime("2024-05-01T07:08:09.999Z").Value()),
            "20240501T070809Z");
}

TEST(UtcTime, RefusesAnythingElseSayingWhy) {
  struct Case {
    const char* text;
    const char* why;
  };
  // Each entry pairs a text with a fragment its error must contain, so rewording a message means
  // changing it here as well.
  const std::vector<Case> cases = {
      {"", "year"},
      {"tomorrow", "year"},
      {"2024-13-01T00:00:00Z", "month 13"},
      {"2023-02-29T00:00:00Z", "day 29 does not exist in 2023-02"},
      {"2024-04-31T00:00:00Z", "day 31"},
      {"2024-05-01T24:00:00Z", "hour 24"},
      {"2024-05-01T12:60:00Z", "minute 60"},
      {"2024-05-01T12:00:61Z", "second 61"},
      {"2024-05-01T12:00:00", "zone is missing"},
      {"2024-05-01T12:00:00+02:00", "only UTC"},
      {"2024-05-01 12:00:00Z", "'T'"},
      {"2024-05-01T12:00:00.1234Z", "more than three digits"},
      {"2024-05-01T12:00:00.Z", "followed by digits"},
      {"2024-05-01T12:00:00Zjunk", "only UTC"},
  };
  for (const Case& c : cases) {
    auto parsed = platform::ParseUtcTime(c.text);
    ASSERT_FALSE(parsed.Ok()) << c.text;
    EXPECT_NE(parsed.Error().find(c.why), std::string::npos) << c.text << " → " << parsed.Error();
    // The message must also quote the rejected input in full, even when it is empty.
    EXPECT_NE(parsed.Error().find(std::string("\"") + c.text + "\""), std::string::npos) << parsed.Error();
  }
}

TEST(AdsMode, ReadsTheThreeModesAndRefusesOthers) {
  EXPECT_EQ(platform::ParseAdsMode("ready").Value(), platform::AdsMode::Ready);
  EXPECT_EQ(platform::ParseAdsMode("not-ready").Value(), platform::AdsMode::NotReady);
  EXPECT_EQ(platform::ParseAdsMode("skip").Value(), platform::AdsMode::Skip);
  // Near misses: matching is exact in case, hyphen and ending.
  for (const char* bad : {"", "Ready", "not_ready", "skipped"}) {
    auto parsed = platform::ParseAdsMode(bad);
    ASSERT_FALSE(parsed.Ok()) << bad;
    EXPECT_EQ(parsed.Error(), std::string("\"") + bad + "\" is not an ads mode: expected ready, not-ready or skip");
  }
}

}  // namespace
