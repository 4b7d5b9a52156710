/*
 * Parses argument lists and checks either the options or the error text. Success returns a filled
 * optional; a refusal returns an empty one and puts the reason in the error string.
 */
#include "app/render-demo/demo_options.h"

#include <gtest/gtest.h>

using namespace render_demo;

namespace {

TEST(DemoOptions, ReadsEveryFlag) {
  std::string error;
  auto options = ParseDemoOptions({"--screenshot", "out.png", "--frames", "12", "--shadows", "off", "--invaders", "50"},
                                  error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->screenshotPath, "out.png");
  EXPECT_EQ(options->frames, 12);
  EXPECT_FALSE(options->shadows);
  EXPECT_EQ(options->invaders, 50);
}

TEST(DemoOptions, DefaultsToAnOpenEndedRunAndAScreenshotAfterASecond) {
  std::string error;
  auto plain = ParseDemoOptions({}, error);
  ASSERT_TRUE(plain);
  // Zero stands for a run without an end. It is only the default: passing "--frames 0" is refused
  // below.
  EXPECT_EQ(plain->frames, 0);
  EXPECT_TRUE(plain->shadows);
  EXPECT_EQ(plain->invaders, 500);
  auto shot = ParseDemoOptions({"--screenshot", "a.png"}, error);
  ASSERT_TRUE(shot);
  // Asking for a screenshot replaces the endless default with 60 frames; an explicit count, such
  // as the 12 above, is kept.
  EXPECT_EQ(shot->frames, 60);
}

TEST(DemoOptions, RefusesBadFlagsNamingThem) {
  struct Case {
    std::vector<std::string> arguments;
    std::string expected;
  };
  // "10x" begins with a valid number, so the value must be parsed to its last character.
  for (const Case& c : {Case{{"--fast"}, "unknown option '--fast'"}, Case{{"--frames"}, "--frames needs a value"},
                        Case{{"--frames", "0"}, "--frames wants"}, Case{{"--frames", "10x"}, "not '10x'"},
                        Case{{"--shadows", "soft"}, "--shadows wants 'on' or 'off'"},
                        Case{{"--invaders", "-1"}, "--invaders wants"}, Case{{"--invaders", "5001"}, "--invaders wants"}}) {
    std::string error;
    EXPECT_FALSE(ParseDemoOptions(c.arguments, error).has_value()) << c.expected;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

}  // namespace
