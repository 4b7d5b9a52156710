// Continuous quests: progress read live from the lifetime statistics and the player level, steps
// claimed one at a time for their gold and saved per quest, the goal texts (durations spelt out), the
// finished state; and quest content refused with its file and field.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "app/common/game_host.h"
#include "engine/core/content_error.h"
#include "engine/core/content_library.h"
#include "engine/ui/composite_format.h"
#include "game/progression/quests/quest_texts.h"
#include "game/progression/quests/quests_manager.h"
#include "game/saved_state/vell_player_prefs.h"
#include "progression_fixture.h"
#include "tests/game_support/game_texts.h"
#include "tests/support/temp_folder.h"

namespace {

using game::ContinuousQuestStep;

// Builds quests in code over a progression world, changes the kills, games, play time or
// experience behind them, and checks what each quest then reports. Progress is never handed to a
// quest: the tests write to world.stats or world.player and the next read sees it. A claim goes
// through QuestsManager::Reward, which adds the gold to the item balance and moves on the step
// saved under the quest's name. Later suites run the game host on the content folder to inspect
// its quests, and load small broken quest files to see what the loader's error names.
ContinuousQuestStep Step(uint64_t target, int32_t gold) {
  ContinuousQuestStep step;
  step.SetTarget(target);
  step.Gold = gold;
  return step;
}

class ContinuousQuests : public testing::Test {
 protected:
  // The QuestsManager joins the same dormant object as the other managers, so world.Start() wakes
  // them together. A test that skips Start() would work with managers that are not yet active.
  ContinuousQuests() {
    gametest::UseGameTexts();
    quests = &world.managers->AddComponent<game::QuestsManager>();
  }

  // The reference stays valid when made_ grows, because the vector moves only the owning pointers
  // and not the quests. The name doubles as the key of the saved step, so two quests of one test
  // need different names. The format is the goal text itself, not a key of the text table.
  template <typename Q>
  Q& Make(const std::string& name, std::vector<ContinuousQuestStep> steps, std::string format = "Goal {0}") {
    auto quest = std::make_unique<Q>();
    quest->name = name;
    quest->Title = name + " title";
    quest->TextRatioFormat = std::move(format);
    quest->SetSteps(std::move(steps));
    Q& made = *quest;
    made_.push_back(std::move(quest));
    return made;
  }
  void SetKills(uint64_t kills) { world.stats->Stats.Kills = kills; }
  int Gold() const { return world.items->GetGold(); }

  progressiontest::ProgressionWorld world;
  game::QuestsManager* quests = nullptr;
  // Declared after world, so the quests are destroyed first, while the managers still exist.
  std::vector<std::unique_ptr<game::ContinuousQuest>> made_;
};

TEST_F(ContinuousQuests, AKillsQuestPaysEachStepOnceAndThenShowsItsLastGoal) {
  world.Start();
  auto& kills = Make<game::KillsQuest>("KillsQuest", {Step(100, 150), Step(500, 400)}, "Kill {0} invaders");
  SetKills(120);
  EXPECT_EQ(kills.Step(), 0);
  EXPECT_TRUE(kills.IsReached());
  // The fill is not capped at 1: 120 kills against a target of 100 give 1.2.
  EXPECT_FLOAT_EQ(kills.FillAmount(), 1.2f);
  EXPECT_EQ(kills.Text(), "Kill 100 invaders");

  quests->Reward(kills);
  EXPECT_EQ(Gold(), 150);
  EXPECT_EQ(game::VellPlayerPrefs::GetQuestStep("KillsQuest"), 1);
  EXPECT_FALSE(kills.IsReached()) << "120 of 500: the screen offers no second claim";
  EXPECT_EQ(kills.CurrentProgression(), 120u);
  EXPECT_EQ(kills.CurrentQuestStepTarget(), 500u);
  // Kills count from zero for each step and nothing is used up by a claim, so the fill is 120 /
  // 500 = 0.24, not 20 / 500.
  EXPECT_FLOAT_EQ(kills.FillAmount(), 0.24f);
  EXPECT_EQ(kills.Text(), "Kill 500 invaders");

  // 650 kills pass the second target, and its 400 gold joins the 150 already paid: 550.
  SetKills(650);
  quests->Reward(kills);
  EXPECT_EQ(Gold(), 550);
  // Both steps are claimed, so the saved step 2 lies past the end of the list. The current step is
  // then empty, and the target and fill read 0 with no division by the missing target. Only
  // LastText still has a goal to show.
  EXPECT_FALSE(kills.CurrentQuestStep());
  EXPECT_FALSE(kills.IsReached());
  EXPECT_EQ(kills.CurrentQuestStepTarget(), 0u);
  EXPECT_FLOAT_EQ(kills.FillAmount(), 0);
  EXPECT_EQ(kills.Text(), "");
  EXPECT_EQ(kills.LastText(), "Kill 500 invaders");

  // Another claim must leave the saved step at 2 as well as the gold at 550.
  quests->Reward(kills);
  EXPECT_EQ(Gold(), 550) << "a finished quest pays nothing more";
  EXPECT_EQ(game::VellPlayerPrefs::GetQuestStep("KillsQuest"), 2);
}

TEST_F(ContinuousQuests, EachKindReadsItsOwnStatistic) {
  world.Start();
  // Three different values, so a quest that read its neighbour's statistic would fail.
  world.stats->Stats = {.Kills = 7, .PlayedGames = 3, .TotalPlayedTime = 95};
  EXPECT_EQ(Make<game::KillsQuest>("K", {Step(10, 1)}).CurrentProgression(), 7u);
  EXPECT_EQ(Make<game::PlayCountQuest>("P", {Step(10, 1)}).CurrentProgression(), 3u);
  EXPECT_EQ(Make<game::PlayDurationQuest>("D", {Step(100, 1)}).CurrentProgression(), 95u);
}

TEST_F(ContinuousQuests, TheStepIsSavedPerQuestNameAndADamagedCountReadsAsNone) {
  world.Start();
  auto& a = Make<game::PlayCountQuest>("PlayCountQuest", {Step(1, 10), Step(2, 20)});
  auto& b = Make<game::KillsQuest>("KillsQuest", {Step(1, 10), Step(2, 20)});
  // Written straight to the saved state, without a claim: the quest reads its step from there at
  // each call and keeps no copy that could go stale.
  game::VellPlayerPrefs::SetQuestStep("PlayCountQuest", 1);
  EXPECT_EQ(a.Step(), 1);
  EXPECT_EQ(b.Step(), 0);
  EXPECT_EQ(a.CurrentQuestStepTarget(), 2u);
  // A negative count reads as step 0, so the quest asks for its first target again instead of
  // looking before the start of its steps.
  game::VellPlayerPrefs::SetQuestStep("KillsQuest", -3);
  EXPECT_EQ(b.Step(), 0);
  EXPECT_EQ(b.CurrentQuestStepTarget(), 1u);
}

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// or underscores. The text is just the duration, without the words of the goal around it.
struct DurationCase {
  const char* name;
  uint64_t seconds;
  const char* text;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DurationCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const DurationCase& c, std::ostream* os) { *os << c.name; }

class DurationText : public ContinuousQuests, public testing::WithParamInterface<DurationCase> {};

TEST_P(DurationText, SpellsTheTargetInsideTheGoal) {
  world.Start();
  auto& quest = Make<game::PlayDurationQuest>("PlayDurationQuest", {Step(GetParam().seconds, 1)}, "Play for {0}");
  const std::string expected = std::string("Play for ") + GetParam().text;
  // With a single step the current goal is also the last one, so both texts must agree.
  EXPECT_EQ(quest.Text(), expected);
  EXPECT_EQ(quest.LastText(), expected);
}

// Hours show with minutes, minutes show without seconds, and seconds show only when alone. 5400 is
// one hour and 1800 seconds, hence 30 minutes; 3599 is 59 minutes with 59 seconds dropped. 90000
// seconds are 25 hours, of which the whole day is left out and 1 hour remains. The unit words stay
// plural even for one.
INSTANTIATE_TEST_SUITE_P(
    Quests, DurationText,
    testing::Values(DurationCase{"HoursAndMinutes", 5400, "1 hours and 30 minutes"},
                    DurationCase{"SecondsDroppedUnderMinutes", 90, "1 minutes"},
                    DurationCase{"SecondsAlone", 45, "45 seconds"},
                    DurationCase{"WholeHour", 7200, "2 hours"},
                    DurationCase{"MinutesDroppedWithoutHours", 3599, "59 minutes"},
                    DurationCase{"WholeDaysNotShown", 90000, "1 hours"}),
    [](const testing::TestParamInfo<DurationCase>& info) { return std::string(info.param.name); });

// The goal names a level, but the bar below it counts experience, so Target() of the step and
// CurrentQuestStepTarget() differ: 2 and 100 at the start.
TEST_F(ContinuousQuests, ALevelsQuestAsksForTheNextLevelAndPaysMoreEachTime) {
  // No steps are passed in: this quest works out its own from the number of claims, up to the 100
  // that StepsCount() reports.
  auto& levels = Make<game::LevelsQuest>("LevelsQuest", {}, "Reach level {0}");
  world.Start();
  ASSERT_EQ(world.player->Experience.Level, 1);
  world.player->Experience.CurrExp = 30;
  EXPECT_FALSE(levels.IsReached());
  EXPECT_EQ(levels.CurrentQuestStep()->Target(), 2u);
  EXPECT_EQ(levels.CurrentQuestStep()->Gold, 100);
  EXPECT_EQ(levels.Text(), "Reach level 2");
  EXPECT_EQ(levels.CurrentProgression(), 30u);
  EXPECT_EQ(levels.CurrentQuestStepTarget(), 100u) << "the experience that leaves level 1";
  EXPECT_FLOAT_EQ(levels.FillAmount(), 0.3f);
  EXPECT_EQ(levels.StepsCount(), 100);

  // The player jumps to level 5 with nothing claimed, so the goals for levels 2, 3, 4 and 5 wait
  // together. Counting steps from 0, step n asks for level n + 2 and pays 100 * (n + 1).
  world.player->Experience.Level = 5;
  world.player->Experience.CurrExp = 10;
  int paid = 0;
  for (int claim = 0; claim < 4; ++claim) {
    ASSERT_TRUE(levels.IsReached()) << "claim " << claim;
    // For a level already passed the bar is full, whatever experience the player has towards the
    // next one.
    EXPECT_FLOAT_EQ(levels.FillAmount(), 1);
    EXPECT_EQ(levels.CurrentProgression(), levels.CurrentQuestStepTarget());
    // Read before the claim, because Reward moves the quest on and the current step would then be
    // the next, dearer one.
    paid += levels.CurrentQuestStep()->Gold;
    quests->Reward(levels);
  }
  EXPECT_EQ(Gold(), paid);
  EXPECT_EQ(paid, 100 + 200 + 300 + 400);
  EXPECT_FALSE(levels.IsReached());
  // After four claims step 4 asks for level 6 and pays 500. The player is still at 5, so the bar
  // returns to live experience: 10 of what level 5 needs.
  EXPECT_EQ(levels.CurrentQuestStep()->Target(), 6u);
  EXPECT_EQ(levels.CurrentQuestStep()->Gold, 500);
  EXPECT_EQ(levels.Text(), "Reach level 6");
  EXPECT_EQ(levels.LastText(), "Reach level 6");
  EXPECT_EQ(levels.CurrentQuestStepTarget(), static_cast<uint64_t>(world.player->Experience.ExpLeftForLevel(5)));
  EXPECT_EQ(levels.CurrentProgression(), 10u);
}

TEST(ContinuousQuestTexts, EveryTextTheQuestsComposeIsInTheShippedTable) {
  const engine::TextTable& texts = gametest::UseGameTexts();
  // With the arguments the code gives each.
  for (const engine::TextNeed& need : game::kContinuousQuestTexts) {
    EXPECT_TRUE(texts.Has(need.key)) << need.key;
    // An empty fault means the shipped text can be filled with that many arguments. It catches a
    // text whose placeholders no longer match the code.
    EXPECT_EQ(engine::CompositeFormatFault(texts.Get(need.key), need.arguments), "") << need.key;
  }
}

// ---- the shipped quests ---------------------------------------------------------------------------

class ShippedQuests : public testing::Test {
 protected:
  ShippedQuests() : host(Options(save)) {
    host.Prepare();
    host.world().MakeCurrent();
    host.Start();
    // Loading runs over several frames. The limit of 600 steps, ten seconds of game time, keeps a
    // load that never ends from hanging the test.
    for (int frame = 0; frame < 600 && !host.Loaded(); ++frame) host.Step(1.0f / 60.0f);
  }
  // Static because it runs while host is still being constructed. Content comes from the source
  // tree, while saves go to a temporary folder, so each test begins with no saved progress.
  static app::RunOptions Options(const testsupport::TempFolder& save) {
    app::RunOptions options;
    options.contentDir = (std::filesystem::path(SKELVANE_SOURCE_DIR) / "content").string();
    options.saveDir = save.Path("save").string();
    return options;
  }
  // Must stay declared before host: its path is needed to construct the host, and it has to
  // outlive it.
  testsupport::TempFolder save{"shipped_quests"};
  app::GameHost host;
};

TEST_F(ShippedQuests, EveryKindIsThereWithTitlesGoalsAndGoldWorthChasing) {
  game::QuestsManager* manager = game::QuestsManager::Instance();
  ASSERT_NE(manager, nullptr) << "the Game scene holds the QuestsManager";
  std::set<std::string> names;
  for (const game::ContinuousQuest* quest : manager->Quests()) {
    names.insert(quest->name);
    EXPECT_FALSE(quest->Title.empty()) << quest->name;
    // A brace left in the text means that a placeholder was not filled.
    EXPECT_EQ(quest->Text().find('{'), std::string::npos) << quest->name << ": " << quest->Text();
    // An assertion, not an expectation, because the next line dereferences the step.
    ASSERT_TRUE(quest->CurrentQuestStep()) << quest->name;
    EXPECT_GE(quest->CurrentQuestStep()->Gold, 100) << quest->name;
    EXPECT_FALSE(quest->IsReached()) << quest->name << " on a fresh install";
  }
  EXPECT_EQ(names, (std::set<std::string>{"KillsQuest", "LevelsQuest", "PlayCountQuest", "PlayDurationQuest"}));
}

// The field is the path the error must contain, with list entries counted from 0.
struct BadQuest {
  const char* name;
  const char* json;
  const char* field;
};
void PrintTo(const BadQuest& c, std::ostream* os) { *os << c.name; }

class RefusedQuest : public testing::TestWithParam<BadQuest> {};

TEST_P(RefusedQuest, NamesTheFileTheQuestAndTheField) {
  app::RegisterAllTypes();
  const testsupport::TempFolder folder(GetParam().name);
  const std::filesystem::path root = folder.Path("content");
  // Supplies a valid title T and goal G, so that each case is wrong only in the field it names.
  folder.Write("content/texts/t.json", R"({"T": "Title", "G": "Goal {0}"})");
  folder.Write("content/assets/Quests/Broken.json", GetParam().json);
  engine::TextTable texts;
  texts.Load(root);
  engine::ContentLibrary content;
  try {
    content.Load(root);
    // A load that throws nothing must fail the test; without this line it would pass unnoticed.
    ADD_FAILURE() << "loaded";
  } catch (const engine::ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("assets/Quests/Broken.json"), std::string::npos) << message;
    EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
  }
}

// StepsNotRising repeats the target 10, so equal targets are refused as well as falling ones, and
// the error points at the second entry. A zero target and negative gold are refused even in a lone
// step.
INSTANTIATE_TEST_SUITE_P(
    Quests, RefusedQuest,
    testing::Values(
        BadQuest{"NoSteps", R"({"type": "KillsQuest", "Title": "T", "TextRatioFormat": "G", "Steps": []})", "Steps"},
        BadQuest{"StepsNotRising", R"({"type": "KillsQuest", "Title": "T", "TextRatioFormat": "G", "Steps": [{"Target": 10, "Gold": 1}, {"Target": 10, "Gold": 2}]})", "Steps[1].Target"},
        BadQuest{"ZeroTarget", R"({"type": "PlayCountQuest", "Title": "T", "TextRatioFormat": "G", "Steps": [{"Target": 0, "Gold": 1}]})", "Steps[0].Target"},
        BadQuest{"NegativeGold", R"({"type": "KillsQuest", "Title": "T", "TextRatioFormat": "G", "Steps": [{"Target": 5, "Gold": -1}]})", "Steps[0].Gold"},
        BadQuest{"UnknownTitleKey", R"({"type": "KillsQuest", "Title": "Nope", "TextRatioFormat": "G", "Steps": [{"Target": 5, "Gold": 1}]})", "Title"},
        BadQuest{"NoGoal", R"({"type": "KillsQuest", "Title": "T", "Steps": [{"Target": 5, "Gold": 1}]})", "TextRatioFormat"},
        BadQuest{"UnknownCounterFormat", R"({"type": "KillsQuest", "Title": "T", "TextRatioFormat": "G", "FillTextFormat": "DAYS", "Steps": [{"Target": 5, "Gold": 1}]})", "FillTextFormat"}),
    [](const testing::TestParamInfo<BadQuest>& info) { return std::string(info.param.name); });

}  // namespace
