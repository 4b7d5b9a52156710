/*
 * Drives consent dialogs through two dialog services: one that takes toggles, button presses and
 * dismissals as the game would, and one that lets the test complete a dialog with whatever values
 * it passes. The tests build the same dialog, subscribe an event log to it before showing it, act
 * through the service and compare the log with exact lines. The dialog is shared between the test
 * and the service, so its toggles and descriptions can be read while it is up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/consent/consent_dialog_service.h"
#include "platform_test_support.h"

using platform::ConsentDialog;
using platform::ConsentToggleValue;

namespace {

// The first toggle starts off and can be changed, with one description for on and another for off.
// The second starts on and is locked, so its final value can only be "on".
std::shared_ptr<ConsentDialog> MakeDialog() {
  auto dialog = std::make_shared<ConsentDialog>("Data Privacy Consent");
  dialog->AppendText({{"Consent is optional.", ""}});
  dialog->AppendToggle({"AdsToggleId", "Advertising",
                        {{"Relevant ads: see ", ""}, {"Net", "https://example.org/privacy"}, {".", ""}},
                        {{"Ads anyway: see ", ""}, {"Net", "https://example.org/privacy"}, {".", ""}},
                        false, true});
  dialog->AppendToggle({"AnalyticsToggleId", "Analytics*", {{"We use analytics.", ""}}, {}, true, false});
  dialog->AppendButton({"AcceptButtonId", "Accept", engine::Color{1, 1, 1, 1},
                        engine::Color{66 / 255.0f, 179 / 255.0f, 1, 1}});
  return dialog;
}

// The subscriptions capture this object's address, so it must neither move nor be destroyed while
// the watched dialog can still notify.
struct Answers {
  std::vector<std::string> events;
  void Watch(ConsentDialog& dialog) {
    dialog.Completed().Subscribe([this](std::string_view button, const std::vector<ConsentToggleValue>& values) {
      // Flattens an answer into one line, values in the order received, such as "completed
      // AcceptButtonId AdsToggleId=on". With no values the line ends after the button id.
      std::string line = "completed " + std::string(button);
      for (const auto& v : values) line += " " + v.id + "=" + (v.isOn ? "on" : "off");
      events.push_back(line);
    });
    dialog.Dismissed().Subscribe([this] { events.push_back("dismissed"); });
    dialog.ToggleStateUpdated().Subscribe([this](std::string_view id, bool on) {
      events.push_back("toggle " + std::string(id) + "=" + (on ? "on" : "off"));
    });
  }
};

TEST(GameDrawnConsentDialogs, ThePlayersAnswersComeBackThroughTheDialog) {
  platform::GameDrawnConsentDialogs dialogs;
  auto dialog = MakeDialog();
  Answers answers;
  answers.Watch(*dialog);
  EXPECT_FALSE(dialogs.IsShowingAnyDialog());
  dialogs.Show(dialog, /*dismissible=*/false);
  ASSERT_TRUE(dialogs.IsShowingAnyDialog());
  EXPECT_EQ(dialogs.Current(), dialog.get());

  const auto* ads = dialog->FindToggle("AdsToggleId");
  ASSERT_NE(ads, nullptr);
  // The description follows the toggle's state at the time of the call: off gives the second text,
  // and after SetToggle the same pointer gives the first.
  EXPECT_EQ(dialog->Description(*ads)[0].text, "Ads anyway: see ");
  EXPECT_TRUE(dialogs.SetToggle("AdsToggleId", true));
  EXPECT_EQ(dialog->Description(*ads)[0].text, "Relevant ads: see ");
  EXPECT_FALSE(dialogs.SetToggle("AnalyticsToggleId", false)) << "not interactable";
  EXPECT_FALSE(dialogs.SetToggle("NoSuchToggle", true));

  EXPECT_FALSE(dialogs.Dismiss()) << "shown as not dismissible";
  EXPECT_FALSE(dialogs.PressButton("NoSuchButton"));
  // A completion handler sees the dialog closed, and may show the next one at once.
  bool closedBeforeCompletion = false;
  dialog->Completed().Subscribe(
      [&](std::string_view, const std::vector<ConsentToggleValue>&) { closedBeforeCompletion = !dialogs.IsShowingAnyDialog(); });
  EXPECT_TRUE(dialogs.PressButton("AcceptButtonId"));
  EXPECT_TRUE(closedBeforeCompletion);
  // The refused toggles, dismissal and button press above must leave no line here, so the exact
  // comparison also proves that refusals are silent.
  EXPECT_EQ(answers.events, (std::vector<std::string>{"toggle AdsToggleId=on",
                                                      "completed AcceptButtonId AdsToggleId=on AnalyticsToggleId=on"}));
}

TEST(GameDrawnConsentDialogs, OneAtATimeAndOnlyADismissibleOneCanBeDismissed) {
  platform_test::LogCapture log;
  platform::GameDrawnConsentDialogs dialogs;
  auto first = MakeDialog(), second = MakeDialog();
  Answers answers;
  answers.Watch(*first);
  dialogs.Show(first, /*dismissible=*/true);
  // A second Show is ignored with a warning rather than queued: the first dialog stays current,
  // and nothing is showing once it is dismissed.
  dialogs.Show(second, /*dismissible=*/false);
  EXPECT_EQ(dialogs.Current(), first.get());
  EXPECT_TRUE(log.Contains(engine::LogSeverity::Warning, "already showing"));
  EXPECT_TRUE(dialogs.Dismiss());
  EXPECT_FALSE(dialogs.IsShowingAnyDialog());
  EXPECT_EQ(answers.events, std::vector<std::string>{"dismissed"});
}

TEST(RecordingConsentDialogs, CompletesWithAnyAnswerTheTestGives) {
  platform::RecordingConsentDialogs dialogs;
  auto dialog = MakeDialog();
  Answers answers;
  answers.Watch(*dialog);
  dialogs.Show(dialog, false);
  ASSERT_EQ(dialogs.ShownDialogs().size(), 1u);
  EXPECT_FALSE(dialogs.ShownDialogs()[0].dismissible);
  // The values passed here replace the dialog's own toggle states, so the event names no toggle
  // although the dialog has two.
  dialogs.Complete("AcceptButtonId", {});  // no toggle values at all
  EXPECT_FALSE(dialogs.IsShowingAnyDialog());
  EXPECT_EQ(answers.events, std::vector<std::string>{"completed AcceptButtonId"});
}

}  // namespace
