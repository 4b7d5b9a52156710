// The panels' life through their shipped clips, the confirmation pop-up's answers, the dimming
// overlay's place among its siblings, the tap prompt, the letter-by-letter reveal and the follow
// target, each as the screens use them.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/ui/image.h"
#include "game/ui/battle/ui_fade.h"
#include "game/ui/battle/ui_panel.h"
#include "game/ui/battle/ui_pop_up_panel.h"
#include "game/ui/battle/ui_revealing_text.h"
#include "tests/game_ui/screen_fixture.h"

namespace screens_test {
namespace {

// Counts how often the way in and the way out have ended. Each override calls the base version
// first, so counting adds to the panel's own behaviour instead of replacing it.
struct CountingPanel : game::UiPanel<CountingPanel> {
  int ins = 0, outs = 0;
  void InEvent() override {
    UiPanel<CountingPanel>::InEvent();
    ++ins;
  }
  void OutEvent() override {
    UiPanel<CountingPanel>::OutEvent();
    ++outs;
  }
};

class PanelTest : public ScreenTest {
 protected:
  PanelTest() {
    // The type exists only in these tests, so it is registered here, before a test body adds one
    // to an object.
    engine::TypeRegistry::Global().Component<CountingPanel>("CountingPanel").Base<game::UiPanelBase>();
  }
  // StartHidden and the animator are set while the object is dormant, because activation is what
  // creates its components. With startHidden true the returned panel's object is inactive again.
  CountingPanel& Panel(bool startHidden) {
    engine::GameObject& root = game.Dormant("Panel");
    root.AddComponent<engine::RectTransform>();
    CountingPanel& p = root.AddComponent<CountingPanel>();
    p.StartHidden = startHidden;
    Animate(root, "Panel");
    root.SetActive(true);
    return p;
  }
};

TEST_F(PanelTest, AHiddenPanelIsRegisteredComesInGoesOutAndComesInAgain) {
  CountingPanel& panel = Panel(true);
  EXPECT_FALSE(panel.gameObject().ActiveSelf());
  EXPECT_EQ(CountingPanel::Instance(), &panel);  // found while inactive: registered on creation
  // The second round shows that going out leaves the panel fit to come in again, with one more
  // event for each way.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    panel.GoIn();
    EXPECT_TRUE(panel.gameObject().ActiveSelf());
    Seconds(0.1f);
    // The event belongs to the end of the way in: 0.1 s after GoIn the count is unchanged, and at
    // 0.35 s it has gone up by one.
    EXPECT_EQ(panel.ins, round - 1);
    Seconds(0.25f);
    EXPECT_EQ(panel.ins, round);
    panel.GoOut();
    Seconds(0.1f);
    EXPECT_TRUE(panel.gameObject().ActiveSelf());  // until the way out has ended
    Seconds(0.25f);
    EXPECT_EQ(panel.outs, round);
    EXPECT_FALSE(panel.gameObject().ActiveSelf());
  }
}

TEST_F(PanelTest, GoingOutWhileHiddenLeavesNoTriggerToTakeThePanelOutOnItsNextWayIn) {
  CountingPanel& panel = Panel(true);
  panel.GoOut();
  panel.GoIn();
  // One second is long enough for a way in and a way out, each over within 0.35 s in the test
  // above. A trigger left by the early GoOut would therefore show as one out and an inactive
  // panel.
  Seconds(1);
  EXPECT_EQ(panel.ins, 1);
  EXPECT_EQ(panel.outs, 0);
  EXPECT_TRUE(panel.gameObject().ActiveSelf());
}

TEST_F(PanelTest, ADelayedGoInFiresOnAnInactivePanelAfterScaledSecondsOnly) {
  CountingPanel& panel = Panel(true);
  world.time().timeScale = 0;
  panel.GoInDelayed(3);
  // Five seconds of frames outlast the delay of 3 but count for nothing at time scale 0. Once time
  // runs, 2.9 s is still short of the delay and 3.1 s is past it.
  Seconds(5);
  EXPECT_FALSE(panel.gameObject().ActiveSelf());  // game time stood still
  world.time().timeScale = 1;
  Seconds(2.9f);
  EXPECT_FALSE(panel.gameObject().ActiveSelf());
  Seconds(0.2f);
  EXPECT_TRUE(panel.gameObject().ActiveSelf());
}

class PopUpTest : public ScreenTest {
 protected:
  // Everything hangs under a dormant canvas and is activated together at the end, so the pop-up
  // has its labels and settings before it is created.
  PopUpTest() {
    engine::GameObject& canvas = game.Dormant("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    engine::GameObject& fadeObject = Element("Fade", &canvas);
    fade = &fadeObject.AddComponent<game::UiFade>();
    fade->Animator = &Animate(fadeObject, "Fade");
    engine::GameObject& root = Element("PopUp", &canvas);
    popUp = &root.AddComponent<game::UiPopUpPanel>();
    popUp->StartHidden = true;
    Animate(root, "Panel");
    popUp->Title = &Label("Title", &root);
    popUp->Message = &Label("Message", &root);
    popUp->OkButtonText = &Label("Label", &Element("Ok", &root));
    popUp->CancelButtonText = &Label("Label", &Element("Cancel", &root));
    canvas.SetActive(true);
  }
  // Reaches the button as the parent of its label, so the label must stay a direct child of the
  // button.
  engine::GameObject& CancelButton() { return popUp->CancelButtonText->transform().Parent()->gameObject(); }

  game::UiFade* fade = nullptr;
  game::UiPopUpPanel* popUp = nullptr;
  std::vector<bool> answers;
};

TEST_F(PopUpTest, ACancelTextOfBlanksShowsTheOkButtonOnly) {
  // The message comes before the title in the arguments. Spaces and tabs count as no cancel text,
  // and the second call shows that the button comes back when a real text follows.
  popUp->Warn("End the battle?", "Quit", "Ok", "  \t", [](bool) {});
  EXPECT_FALSE(CancelButton().ActiveSelf());
  popUp->Warn("End the battle?", "Quit", "Ok", "Please no!", [](bool) {});
  EXPECT_TRUE(CancelButton().ActiveSelf());
  EXPECT_EQ(popUp->Title->text(), "Quit");
  EXPECT_EQ(popUp->Message->text(), "End the battle?");
}

TEST_F(PopUpTest, CancelAnswersFalseOnceWhenThePopUpHasGoneOut) {
  popUp->Alert("Reset everything?", "Reset", "Ok", "Please no!", [this](bool ok) { answers.push_back(ok); });
  Seconds(0.5f);
  popUp->Ok(false);
  EXPECT_TRUE(answers.empty());  // not before the way out has ended
  Seconds(0.5f);
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(popUp->gameObject().ActiveSelf());
  // Brings the pop-up in and out again without a new question. The answer already given must not
  // be repeated, so the list still holds one entry.
  popUp->GoIn();
  Seconds(0.5f);
  popUp->GoOut();
  Seconds(0.5f);
  EXPECT_EQ(answers, std::vector<bool>{false});  // never again
}

TEST_F(PopUpTest, AskingAgainBeforeTheAnswerReplacesItsCallback) {
  // This callback records false whatever the answer is, so a call to it would leave a false in the
  // list even though the answer given is true.
  popUp->Warn("First?", "1", "Ok", "No", [this](bool) { answers.push_back(false); });
  popUp->Warn("Second?", "2", "Ok", "No", [this](bool ok) { answers.push_back(ok); });
  Seconds(0.5f);
  popUp->Ok(true);
  Seconds(0.5f);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(PopUpTest, TheOverlayGoesDirectlyBeforeThePanelItDimsUnder) {
  // Five siblings with the overlay first; the pop-up is the third.
  engine::GameObject& parent = game.Dormant("Siblings");
  parent.AddComponent<engine::RectTransform>();
  std::vector<engine::GameObject*> children;
  for (const char* name : {"Overlay", "A", "Under", "B", "C"}) children.push_back(&Element(name, &parent));
  game::UiFade& overlay = children[0]->AddComponent<game::UiFade>();
  overlay.Animator = &Animate(*children[0], "Fade");
  parent.SetActive(true);
  // Moving the overlay shifts the others: without it the order is A, Under, B, C, with Under at 1.
  // The overlay takes index 1 and pushes Under back to 2; inserted at Under's old index 2, it
  // would have landed behind it. The second argument ends up as the animator's speed.
  overlay.FadeIn(children[2]->transform(), 2);
  EXPECT_EQ(children[0]->transform().SiblingIndex(), 1);
  EXPECT_EQ(children[2]->transform().SiblingIndex(), 2);
  EXPECT_EQ(overlay.Animator->speed, 2);
}

// Derives from PanelTest for the Panel helper and the type registration, since the listener is a
// CountingPanel.
class RevealTest : public PanelTest {};

TEST_F(RevealTest, OneMoreLetterEveryPauseOfGameTimeThenTheRevealedCallbacks) {
  engine::GameObject& root = game.Dormant("Reveal");
  root.AddComponent<engine::RectTransform>();
  engine::Text& text = root.AddComponent<engine::Text>();
  text.SetText("a<b>b</b>c");
  game::UiRevealingText& reveal = root.AddComponent<game::UiRevealingText>();
  reveal.pause = 0.1f;
  // The revealed callbacks reach a listener through an operation, as content binds them.
  CountingPanel& listener = Panel(false);
  reveal.OnTextRevealed.Add(listener.gameObject(), "InEvent");
  root.SetActive(true);
  std::vector<int> shown{text.maxVisibleCharacters};
  for (int i = 0; i < 3; ++i) {
    // Checked before each step, so the callback must not come while a letter is still missing; it
    // is due with the third and last one.
    EXPECT_EQ(listener.ins, 0);
    Seconds(0.1f);
    shown.push_back(text.maxVisibleCharacters);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));  // tags are not letters
  EXPECT_EQ(listener.ins, 1);
  // Shown again, it starts over; with game time standing still it waits.
  root.SetActive(false);
  // Going inactive and active again is what restarts the reveal, so the count drops from 3 to 0 at
  // once, before a frame has run.
  root.SetActive(true);
  EXPECT_EQ(text.maxVisibleCharacters, 0);
  world.time().timeScale = 0;
  Seconds(1);
  EXPECT_EQ(text.maxVisibleCharacters, 0);
}

}  // namespace
}  // namespace screens_test
