// The interface driven as a tester drives it: taps on elements by path through the simulator's input
// lines, the clicks and panels in its trace, the screen read back from its dump, and the taps that
// cannot be made refused with the reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ui_session.h"

namespace {

using testsupport::Json;
using testsupport::UiSession;

// Flattens each panel event to its path and event name, so one vector comparison checks names,
// order and count together.
std::vector<std::string> PanelEvents(const testsupport::SimOutput& run) {
  std::vector<std::string> events;
  for (const Json& e : run.Events("panel")) events.push_back(e["panel"].get<std::string>() + " " + e["event"].get<std::string>());
  return events;
}

TEST(UiDriving, ATapOpensThePanelThroughItsButtonAndAnotherClosesIt) {
  UiSession ui;
  ui.Tap("Canvas/Open").Wait(0.5);
  // This is a reference handed out by the session, so the checks on it are made before Run is
  // called again.
  const testsupport::SimOutput& open = ui.Run();
  ASSERT_EQ(open.exitCode, 0) << open.err;
  ASSERT_EQ(open.Events("ui_click").size(), 1u);
  EXPECT_EQ(open.Events("ui_click")[0]["path"], "Canvas/Open");
  EXPECT_EQ(PanelEvents(open), (std::vector<std::string>{"Canvas/Panel GoIn", "Canvas/Panel InEvent"}));
  EXPECT_TRUE(ui.IsShown("Canvas/Panel/Close"));
  EXPECT_EQ(ui.Text("Canvas/Panel/Message"), "Well done");

  ui.Tap("Canvas/Panel/Close").Wait(0.5);
  const testsupport::SimOutput& closed = ui.Run();
  ASSERT_EQ(closed.exitCode, 0) << closed.err;
  // The opening pair is expected again: the second run's trace covers the first tap as well as the
  // new one, which is why the click below is taken from the back.
  EXPECT_EQ(PanelEvents(closed), (std::vector<std::string>{"Canvas/Panel GoIn", "Canvas/Panel InEvent",
                                                           "Canvas/Panel GoOut", "Canvas/Panel OutEvent"}));
  EXPECT_EQ(closed.Events("ui_click").back()["path"], "Canvas/Panel/Close");
  EXPECT_FALSE(ui.IsShown("Canvas/Panel"));
  EXPECT_TRUE(ui.IsShown("Canvas/Open"));
}

TEST(UiDriving, TheDumpListsWhatIsShownWithRectangleTextAlphaAndInteractableState) {
  UiSession ui;
  const testsupport::SimOutput& run = ui.Run();
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ui.Text("Canvas/Title"), "Sample <color=#FFD040>screen</color>");
  EXPECT_EQ(ui.Text("Canvas/List/Viewport/Rows/Row1/Label"), "<sprite=3> 1250 gold");
  // Stays null if the dump has no such element, so the ASSERT below ends the test before the
  // pointer is used.
  const Json* open = nullptr;
  for (const Json& e : ui.Dump()["elements"])
    if (e["path"] == "Canvas/Open") open = &e;
  ASSERT_NE(open, nullptr);
  // 420 by 140 about a point 270 left of and 560 above the middle of 1080 by 1920.
  EXPECT_EQ((*open)["rect"], Json::parse("[60, 1450, 420, 140]"));
  EXPECT_EQ((*open)["alpha"], 1);
  EXPECT_EQ((*open)["interactable"], true);
  // This loop checks nothing if the element is absent; the IsShown check for Canvas/Locked further
  // down covers that.
  for (const Json& e : ui.Dump()["elements"])
    if (e["path"] == "Canvas/Locked") {
      EXPECT_EQ(e["interactable"], false);
    }
  // Neither an inactive element nor one faded out by its group is on the screen; a hidden panel is
  // drawn at no size.
  EXPECT_FALSE(ui.IsShown("Canvas/Later"));
  EXPECT_FALSE(ui.IsShown("Canvas/Faded/Button"));
  EXPECT_FALSE(ui.IsShown("Canvas/Panel"));
  EXPECT_TRUE(ui.IsShown("Canvas/Locked"));
}

// One tap that must fail. The name ends the generated test's name, so it has to be unique and hold
// only letters, digits and underscores; the reason is the text after the fixed start of the
// message.
struct UnreachableTap {
  const char* name;
  const char* path;
  const char* reason;
};

const UnreachableTap kUnreachable[] = {
    {"missing", "Canvas/Settings", "no interface element \"Canvas/Settings\""},
    {"inactive", "Canvas/Later", "\"Canvas/Later\" is not active"},
    {"transparent", "Canvas/Faded/Button", "\"Canvas/Faded/Button\" is transparent"},
    {"not_interactable", "Canvas/Locked", "\"Canvas/Locked\" is not interactable"},
    {"covered", "Canvas/Shop", "\"Canvas/Shop\" is covered by \"Canvas/Notice\""},
    {"hidden_panel", "Canvas/Panel/Close", "\"Canvas/Panel/Close\" has no rectangle to tap"},
};

class UnreachableTaps : public testing::TestWithParam<UnreachableTap> {};

// The tap is queued before any Wait and is reported at t=0.5. Exit status 2 with neither a click
// nor a summary shows that the run ends at the failed tap instead of passing over it.
TEST_P(UnreachableTaps, StopTheRunWithTheReasonAndNoClick) {
  UiSession ui;
  ui.Tap(GetParam().path).Wait(2);
  const testsupport::SimOutput& run = ui.Run();
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("the tap at t=0.5 cannot be made: " + std::string(GetParam().reason)), std::string::npos) << run.err;
  EXPECT_TRUE(run.Events("ui_click").empty());
  EXPECT_TRUE(run.summary.is_null());
}

INSTANTIATE_TEST_SUITE_P(Elements, UnreachableTaps, testing::ValuesIn(kUnreachable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiDriving, MalformedUiLinesAndFlagsAreRefusedBeforeTheRun) {
  testsupport::TempFolder folder;
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {R"({"t": 1, "ui": "press", "path": "Canvas/Open"})", "ui: unknown value \"press\""},
      {R"({"t": 1, "ui": "tap"})", "path: missing"},
      {R"({"t": 1, "ui": "tap", "path": "Canvas/Open", "at": [1, 2]})", "at"},
  };
  for (const auto& c : cases) {
    // The checks below are the same lines for each case, so this adds the input line to a failure
    // to tell them apart.
    SCOPED_TRACE(c.line);
    const auto input = folder.Write("input.jsonl", std::string(c.line) + "\n");
    const testsupport::SimOutput run = testsupport::RunSimWith({"--input", input.string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  }
  // Given last, the flag has no value to take, which is refused with the same status as a bad
  // input line.
  const testsupport::SimOutput noFile = testsupport::RunSimWith({"--ui-dump"});
  EXPECT_EQ(noFile.exitCode, 2);
  EXPECT_NE(noFile.err.find("--ui-dump"), std::string::npos) << noFile.err;
  // A dump that cannot be written fails the run, as any output does.
  const testsupport::SimOutput unwritable =
      testsupport::RunSim({{"--max-seconds", "0.1", "--ui-dump", (folder / "no-such-folder" / "dump.json").string()}});
  // The flag is well formed but the file's parent folder was never made, so this is a failure to
  // write, with status 1 instead of the 2 for refused input.
  EXPECT_EQ(unwritable.exitCode, 1);
  EXPECT_NE(unwritable.err.find("--ui-dump: "), std::string::npos) << unwritable.err;
}

}  // namespace
