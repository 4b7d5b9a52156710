// The log's severities as the debug overlay reads them: a failed assertion and a reported exception
// carry the stack where they were reported; the other lines carry none.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "tests/support/log_capture.h"

namespace {

using engine::LogSeverity;

TEST(Log, AnAssertionThatHoldsLogsNothingAndOneThatFailsLogsItsMessageWithTheStack) {
  testsupport::LogCapture log;
  engine::LogAssert(2 + 2 == 4, "arithmetic");
  EXPECT_TRUE(log.Lines().empty());
  // Each {} takes the next argument, so 3 gives "wave 3 has no spawn point". The call returns
  // after logging, and the test goes on.
  engine::LogAssert(false, "wave {} has no spawn point", 3);
  // ASSERT and not EXPECT, since indexing [0] in an empty list would be undefined.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].severity, LogSeverity::Assert);
  EXPECT_EQ(log.Lines()[0].text, "wave 3 has no spawn point");
  EXPECT_NE(log.Lines()[0].stackText.find('\n'), std::string::npos) << "one frame a line";
}

TEST(Log, AnExceptionReportedGivesItsMessageAndTheStackWhereItWasCaught) {
  testsupport::LogCapture log;
  try {
    throw std::runtime_error("the save folder vanished");
  } catch (const std::exception& e) {
    // By now the stack has unwound to this handler, and a std::exception brings no stack along, so
    // the one logged belongs to this call and not to the throw.
    engine::LogException(e);
  }
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].severity, LogSeverity::Exception);
  EXPECT_EQ(log.Lines()[0].text, "the save folder vanished");
  EXPECT_FALSE(log.Lines()[0].stackText.empty());
}

TEST(Log, PlainLinesCarryNoStackAndEverySeverityHasItsName) {
  testsupport::LogCapture log;
  engine::Log("one");
  engine::LogWarning("two");
  engine::LogError("three");
  for (const auto& line : log.Lines()) EXPECT_EQ(line.stackText, "") << line.text;
  // Written out by hand: a new severity is tested only once it is added here. The names are
  // compared as text, since equal literals need not share an address.
  const std::pair<LogSeverity, const char*> names[] = {{LogSeverity::Log, "log"},         {LogSeverity::Warning, "warning"},
                                                       {LogSeverity::Error, "error"},     {LogSeverity::Assert, "assert"},
                                                       {LogSeverity::Exception, "exception"}};
  for (auto [severity, name] : names) EXPECT_STREQ(engine::ToString(severity), name);
}

}  // namespace
