/*
 * Asks the platform for as many scores as there are child objects under Rows, then fills or hides
 * each child, so nothing from an earlier showing stays visible. All of it happens in GoIn, so the
 * scores are fetched again each time the screen comes in.
 */
#include "game/ui/menus/ui_leaderboard_panel.h"

#include "engine/core/transform.h"
#include "engine/ui/composite_format.h"
#include "game/core/extension.h"
#include "game/core/game_platform.h"
#include "game/ui/menus/menu_texts.h"
#include "platform/services.h"

namespace game {
namespace {

// Looks at direct children only. A row without that child, or whose child has no Text, is skipped
// silently.
void SetChildText(engine::GameObject& row, const char* child, const std::string& text) {
  for (engine::Transform* t : row.transform().Children())
    if (t->gameObject().name == child)
      if (engine::Text* label = t->gameObject().GetComponent<engine::Text>()) label->SetText(text);
}

}  // namespace

void UiLeaderboardPanel::GoIn() {
  UiPanel<UiLeaderboardPanel>::GoIn();
  engine::GameObject* rows = Rows.Get();
  const size_t capacity = rows ? rows->transform().Children().size() : 0;
  std::vector<platform::LeaderboardEntry> scores;
  // Without services `scores` stays empty, so the loop hides all the rows and the empty text
  // appears.
  if (platform::Services* services = GamePlatform::Get("the leaderboard"))
    scores = services->gameServices->TopScores(Leaderboard, capacity);
  for (size_t i = 0; i < capacity; ++i) {
    engine::GameObject& row = rows->transform().Children()[i]->gameObject();
    row.SetActive(i < scores.size());
    if (i >= scores.size()) continue;
    // The rank is the position in the returned list (index 0 reads "1"), so it is right only if
    // TopScores gives the best first.
    SetChildText(row, "Rank", std::to_string(i + 1));
    SetChildText(row, "Score", Extension::ToScoreFormat(static_cast<int>(scores[i].score)));
    // The day of an ISO-8601 date ("2024-05-01").
    SetChildText(row, "Date", scores[i].reportedAt.substr(0, 10));
  }
  if (engine::Text* empty = Empty.Get()) {
    empty->gameObject().SetActive(scores.empty());
    empty->SetText(MenuText("LeaderboardEmpty"));
  }
}

}  // namespace game
