/*
 * Shows one quest's state and turns a press on a reached step into a claim. Refresh writes the
 * texts, then either starts FillProgress or shows the finished state. FillProgress raises the bar
 * and the counter frame by frame and sets the reached trigger at its end. Clic gives the reward
 * panel a callback that pays through the quests manager and calls Refresh again, which closes the
 * loop.
 */
#include "game/ui/menus/quests_row.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/composite_format.h"
#include "engine/ui/text_table.h"
#include "game/progression/quests/quests_manager.h"
#include "game/services/audio_manager.h"
#include "game/ui/battle/ui_rewards_panel.h"
#include "game/ui/menus/quests_texts.h"

namespace game {
namespace {

using engine::FormatComposite;
using engine::TextTable;

void Write(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

void Fill(const engine::Ref<engine::Image>& image, float amount) {
  if (engine::Image* i = image.Get()) i->SetFillAmount(amount);
}

}  // namespace

void UiQuestRow::Refresh(const ContinuousQuest* nquest) {
  if (nquest) quest = nquest;
  if (!quest) return;
  // A run left over from the last call would go on writing the bar and the counter over the new
  // state.
  StopRoutine(filling_);
  const int steps = quest->StepsCount();
  Write(TitleText, quest->Title);
  // Step() counts from 0: with 3 steps, 0 shows as 1 of 3, and a Step() of 3 is held at 3 of 3.
  Write(StepsText, FormatComposite(TextTable::Lookup(kQuestStepsFormat),
                                   {int64_t{std::min(quest->Step() + 1, steps)}, int64_t{steps}}));
  if (const std::optional<ContinuousQuestStep> step = quest->CurrentQuestStep()) {
    Write(MainText, quest->Text());
    filling_ = StartRoutine(FillProgress());
    Write(RewardText, FormatComposite(TextTable::Lookup(kQuestRewardFormat), {int64_t{step->Gold}}));
    if (engine::GameObject* reward = Reward.Get()) reward->SetActive(true);
    SetTrigger(PROGRESS_STATE);
  } else {
    Fill(FillImage, 1);
    Write(FillText, TextTable::Lookup(kQuestCounterFinished));
    SetTrigger(END_STATE);
    Write(MainText, quest->LastText());
    Write(RewardText, TextTable::Lookup(kQuestRewardFinished));
  }
}

bool UiQuestRow::Filling() const { return IsRunning(filling_); }

engine::Routine UiQuestRow::FillProgress() {
  AudioManager* audio = AudioManager::Instance();
  if (audio) audio->StartTicks();
  SetFillText(0);
  Fill(FillImage, 0);
  // t is the share of one second gone by. With frames of 0.3 s it takes 0, 0.3, 0.6 and 0.9, then
  // leaves the loop at 1.2.
  for (float t = 0; t <= 1; t += world().time().deltaTime) {
    Fill(FillImage, quest->FillAmount() * t);
    SetFillText(t * static_cast<float>(quest->CurrentProgression()));
    co_await engine::NextFrame{};
  }
  // The loop can stop short of the full amount, so the exact end values are written here. The
  // counter is held at the target: 120 towards 100 ends as 100.
  SetFillText(static_cast<float>(std::min(quest->CurrentProgression(), quest->CurrentQuestStepTarget())));
  Fill(FillImage, quest->FillAmount());
  const bool reached = quest->IsReached();
  if (reached) SetTrigger(REACH_STATE);
  // Looked up again because the routine has been suspended since the first lookup, and the manager
  // may have changed meanwhile.
  if ((audio = AudioManager::Instance())) audio->StopTicks(reached);
}

void UiQuestRow::SetFillText(float current) {
  if (!quest) return;
  // NaN, infinity and negative values become 0 before the cast, which is undefined for a value
  // int64_t can't hold. 59.9 gives 59.
  const int64_t n = std::isfinite(current) && current > 0 ? static_cast<int64_t>(current) : 0;
  switch (quest->FillTextFormat) {
    case ContinuousQuest::FillTextFormatEnum::DEFAULT:
      Write(FillText, FormatComposite(TextTable::Lookup(kQuestCounterFormat),
                                      {n, static_cast<int64_t>(quest->CurrentQuestStepTarget())}));
      break;
    case ContinuousQuest::FillTextFormatEnum::TIME: {
      // 93784 seconds give 1 day, 2 hours, 3 minutes and 4 seconds. Under one day the text without
      // days is used.
      const int64_t days = n / 86400, hours = n / 3600 % 24, minutes = n / 60 % 60, seconds = n % 60;
      Write(FillText, days > 0 ? FormatComposite(TextTable::Lookup(kQuestTimeWithDaysFormat), {days, hours, minutes, seconds})
                               : FormatComposite(TextTable::Lookup(kQuestTimeFormat), {hours, minutes, seconds}));
      break;
    }
  }
}

void UiQuestRow::Clic() {
  if (!quest || !quest->IsReached()) return;
  UiRewardsPanel* panel = UiRewardsPanel::Instance();
  if (!panel) return;
  // Read without a test: a reached quest must have a current step.
  const int32_t gold = quest->CurrentQuestStep()->Gold;
  // The callback runs later, so it holds the row by Ref and the quest by its own pointer. The
  // claim therefore doesn't depend on the row still being there.
  panel->GoIn(TextTable::Lookup(kQuestRewardTitle), GoldIcon, TextTable::Lookup(kQuestRewardDescription),
              FormatComposite(TextTable::Lookup(kQuestRewardFormat), {int64_t{gold}}),
              [row = engine::Ref<UiQuestRow>(this), claimed = quest] {
                // The claim is the player's even if the screen has gone by the time the panel has.
                if (QuestsManager* quests = QuestsManager::Instance()) quests->Reward(*claimed);
                if (UiQuestRow* r = row.Get()) r->Refresh();
              });
}

void UiQuestRow::SetTrigger(const char* trigger) {
  if (engine::Animator* animator = Animator.Get()) animator->SetTrigger(trigger);
}

}  // namespace game
