/*
 * Describes the quests panel and its row to the reflection registry, tying the names content uses
 * to members and operations. Every field here is required. The names in quotes are the link to
 * content, so a renamed member can keep its old string.
 */
#include "game/ui/menus/quests_register.h"

#include "engine/core/reflection.h"
#include "engine/ui/sprite_catalogue.h"
#include "game/ui/menus/quests_panel.h"
#include "game/ui/menus/quests_row.h"

namespace game {

void RegisterQuestsScreenTypes(engine::TypeRegistry& r) {
  // Handed over by address in the field options, so it is static and stays valid after this
  // function returns.
  static const engine::SpriteNameCodec spriteName;
  r.Component<UiQuestsPanel>("UiQuestsPanel")
      .Base<UiPanelBase>()
      .Field("UiQuestRowPrefab", &UiQuestsPanel::UiQuestRowPrefab, {.required = true})
      .Field("Content", &UiQuestsPanel::Content, {.required = true})
      .Operation("RefreshQuests", &UiQuestsPanel::RefreshQuests);
  r.Component<UiQuestRow>("UiQuestRow")
      .Field("TitleText", &UiQuestRow::TitleText, {.required = true})
      .Field("MainText", &UiQuestRow::MainText, {.required = true})
      .Field("FillText", &UiQuestRow::FillText, {.required = true})
      .Field("RewardText", &UiQuestRow::RewardText, {.required = true})
      .Field("StepsText", &UiQuestRow::StepsText, {.required = true})
      .Field("FillImage", &UiQuestRow::FillImage, {.required = true})
      .Field("GoldIcon", &UiQuestRow::GoldIcon, {.required = true, .codec = &spriteName})
      .Field("Animator", &UiQuestRow::Animator, {.required = true})
      .Field("Reward", &UiQuestRow::Reward, {.required = true})
      .Operation("Clic", &UiQuestRow::Clic);
}

}  // namespace game
