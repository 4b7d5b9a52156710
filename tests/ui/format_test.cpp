// The number, time and composite formats the game's texts are written with.
#include <gtest/gtest.h>

#include "engine/ui/composite_format.h"

namespace ui_test {
namespace {

using namespace engine;

TEST(Formats, NumbersByPattern) {
  struct Case {
    double value;
    const char* format;
    const char* expected;
  };
  // "D" patterns drop the fraction and pad to a least number of digits: 1234.9 gives 01234, 123456
  // stays whole, and the minus sign isn't counted. Decimal patterns round, so 9.96 carries to
  // 10.0, and -0.04 loses its sign once it rounds to zero.
  const Case cases[] = {
      {42, "D5", "00042"},       {1234.9, "D5", "01234"}, {123456, "D5", "123456"}, {-7, "D2", "-07"},
      {3.14159, "0.0", "3.1"},   {0.05, "0.0", "0.1"},    {-0.04, "0.0", "0.0"},     {9.96, "0.0", "10.0"},
      {5, "00", "05"},           {5.4, "", "5.4"},        {12, "", "12"},            {2.5, "00.00", "02.50"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.expected) << c.value << " " << c.format;
  EXPECT_EQ(FormatNumber(int64_t{7}, "D2"), "07");
  EXPECT_EQ(FormatNumber(int64_t{7}, "0.0"), "7.0");
}

TEST(Formats, TimeSpansShowTheirComponents) {
  EXPECT_EQ(FormatTimeSpan(90, "mm\\:ss"), "01:30");
  EXPECT_EQ(FormatTimeSpan(5, "ss"), "05");
  // 10861.9 seconds are 3 h, 1 min and 1.9 s; the part second is cut off, not rounded up.
  EXPECT_EQ(FormatTimeSpan(3 * 3600 + 61.9, "hh\\:mm\\:ss"), "03:01:01");
  EXPECT_EQ(FormatTimeSpan(26 * 3600, "hh\\:mm\\:ss"), "02:00:00");  // days are not shown
  // A negative span shows as zero.
  EXPECT_EQ(FormatTimeSpan(-3, "mm\\:ss"), "00:00");
}

TEST(Formats, CompositesFillTheirPlaceholders) {
  EXPECT_EQ(FormatComposite("{0:00}:{1:00}", {int64_t{3}, int64_t{7}}), "03:07");
  EXPECT_EQ(FormatComposite("Mission {0}", {int64_t{12}}), "Mission 12");
  EXPECT_EQ(FormatComposite("{0:D2}:{1:D2}{2}{3:D2}", {int64_t{7}, int64_t{59}, std::string(" "), int64_t{41}}), "07:59 41");
  // The half is rounded up: 2.25 gives 2.3.
  EXPECT_EQ(FormatComposite("{0:0.0}s", {2.25}), "2.3s");
  // Doubled braces become single ones, and a placeholder with no matching argument stays as
  // written. So does one that is never closed, in the next line.
  EXPECT_EQ(FormatComposite("{{literal}} {1}", {int64_t{1}}), "{literal} {1}");
  EXPECT_EQ(FormatComposite("open {0", {int64_t{1}}), "open {0");
}

// The check a text composed by code gets at load: every placeholder names an argument the code gives.
TEST(Formats, ACompositeIsCheckedAgainstTheArgumentsItIsGiven) {
  struct Case {
    const char* format;
    size_t arguments;
    const char* fault;  // empty: composable
  };
  // An argument that no placeholder uses is no fault, and an escaped {{0}} isn't a placeholder.
  // With 2 arguments the valid numbers are 0 and 1, so {2:D2} is refused.
  for (const Case& c : {Case{"Level {0}", 1, ""}, Case{"{0:00}:{1:00}", 2, ""}, Case{"Level max", 0, ""},
                        Case{"{{0}} is {0}", 1, ""}, Case{"only {1}", 2, ""},
                        Case{"Level {1}", 1, "\"Level {1}\": {1} names no argument; the text is given one, {0}"},
                        Case{"{0}/{2:D2}", 2, "\"{0}/{2:D2}\": {2:D2} names no argument; the text is given 2, {0} to {1}"},
                        Case{"Level {0}", 0, "\"Level {0}\": {0} names no argument; the text is given none"},
                        Case{"Level {x}", 1, "{x} names no argument"},
                        Case{"Level {0", 1, "\"Level {0\": a \"{\" never closed"}}) {
    const std::string fault = CompositeFormatFault(c.format, c.arguments);
    // An empty expectation needs an exact comparison, since a search for "" succeeds in any string
    // and would hide a fault.
    if (std::string(c.fault).empty())
      EXPECT_EQ(fault, "") << c.format;
    else
      EXPECT_NE(fault.find(c.fault), std::string::npos) << c.format << ": " << fault;
  }
}

}  // namespace
}  // namespace ui_test
