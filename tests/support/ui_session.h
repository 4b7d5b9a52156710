#pragma once
// Drives the interface through the built skelvane-sim as a tester does: taps on elements by their
// path, one after another, then reads the screen as the run left it (its --ui-dump).
//
//   UiSession ui;                               // the sample screen on its own (SampleScreenContent)
//   ui.Tap("Canvas/Open").Wait(0.5).Tap("Canvas/Panel/Close");
//   const SimOutput& run = ui.Run();            // exit status, trace, summary as RunSim gives them
//   EXPECT_EQ(ui.Text("Canvas/Panel/Message"), "Well done");
//   EXPECT_FALSE(ui.IsShown("Canvas/Panel"));
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/sim_process.h"
#include "tests/support/temp_folder.h"

namespace testsupport {

// A copy of the game's content whose only scene is the sample screen of tests/support/sample_screen:
// buttons that open and close an animated panel, one not interactable, one inactive, one faded out,
// one covered by a notice, and a masked list of rows with icons in their texts.
class SampleScreenContent : public ContentCopy {
 public:
  SampleScreenContent();
};

class UiSession {
 public:
  // `content`: the content to run; empty for a SampleScreenContent of the session's own. `saveDir`:
  // the saved state to play on; empty for a fresh one each run.
  explicit UiSession(std::filesystem::path content = {}, std::filesystem::path saveDir = {});

  // A tap on the element at the session's current time; the time then moves on by a quarter second,
  // long enough for a button's click to have been handled.
  UiSession& Tap(const std::string& path);
  UiSession& Wait(double seconds);
  // A key going down at the session's current time: "back" or "any".
  UiSession& Key(const std::string& key);
  // Moves the session's time on to game time `t` (never back).
  UiSession& At(double t);
  double Now() const { return now_; }

  // Runs the taps so far for the session's time plus a second (or `args`' own --max-seconds).
  const SimOutput& Run(std::vector<std::string> args = {});

  // After Run, from the dump of the screen at its end: whether the element is shown, and its text
  // ("" when it has none or is not shown).
  bool IsShown(const std::string& path) const;
  std::string Text(const std::string& path) const;
  const Json& Dump() const { return dump_; }
  // The content the session runs.
  const std::filesystem::path& Content() const { return content_; }

 private:
  const Json* Element(const std::string& path) const;

  std::unique_ptr<SampleScreenContent> ownContent_;
  std::filesystem::path content_;
  std::filesystem::path saveDir_;
  TempFolder folder_{"ui-session"};
  std::string script_;
  double now_ = 0.5;  // after the scenes have loaded
  SimOutput output_;
  Json dump_;
};

}  // namespace testsupport
