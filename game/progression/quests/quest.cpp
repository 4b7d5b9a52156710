/*
 * Decides frame by frame whether a mission's goal is met: score and kill goals compare the
 * player's tally with a target, and the survival goal counts down from its own. These updates
 * compute success afresh instead of latching it, so a tally that fell below its target would
 * withdraw the success. Init has to run before a survival goal is updated, because its countdown
 * starts at 0, which already counts as reached.
 */
#include "game/progression/quests/quest.h"

#include <cmath>
#include <cstdint>

#include "engine/ui/composite_format.h"
#include "engine/ui/text_table.h"
#include "game/progression/player/player.h"

namespace game {

// ---- Quest ------------------------------------------------------------------------------------------

void Quest::Update(float) {}

void Quest::Init() {
  isSuccess_ = false;
  isFailled_ = false;
}

double Quest::PlayerScore() {
  const Player* player = Player::Instance();
  return player ? static_cast<float>(player->Score) : 0.0;
}

int Quest::PlayerKill() {
  const Player* player = Player::Instance();
  return player ? static_cast<int>(player->Kill) : 0;
}

// ---- the kinds --------------------------------------------------------------------------------------

namespace {
std::string QuestText(QuestTextKey key) { return engine::TextTable::Lookup(key.key()); }
}  // namespace

void ScoreQuest::Update(float) { SetSuccess(PlayerScore() >= static_cast<int>(Score)); }
std::string ScoreQuest::Description() const {
  return engine::FormatComposite(QuestText("QuestScore"), {int64_t{static_cast<int>(Score)}});
}

void KillQuest::Update(float) { SetSuccess(PlayerKill() >= static_cast<int>(Kill)); }
std::string KillQuest::Description() const {
  return engine::FormatComposite(QuestText("QuestKill"), {int64_t{static_cast<int>(Kill)}});
}

void TimeQuest::Init() {
  Quest::Init();
  // Counts down a copy, so Time keeps the full goal for Description and for a later Init.
  time_ = Time;
}

void TimeQuest::Update(float deltaTime) {
  time_ -= deltaTime;
  SetSuccess(time_ <= 0);
}

std::string TimeQuest::Description() const {
  // Drops the fraction before splitting: 90.9 becomes 90, shown as 1 minute and 30 seconds.
  const auto total = static_cast<int64_t>(std::trunc(static_cast<float>(Time)));
  // The minutes and seconds of the goal; hours are not shown.
  const int64_t minutes = total / 60 % 60;
  const int64_t seconds = total % 60;
  // A goal of 59.9 takes the seconds text with 59; a goal of 60 takes the minutes text with 1 and
  // 0.
  if (static_cast<float>(Time) >= 60)
    return engine::FormatComposite(QuestText("QuestSurviveMinutes"), {minutes, seconds});
  return engine::FormatComposite(QuestText("QuestSurviveSeconds"), {seconds});
}

}  // namespace game
