#pragma once
// The leaderboard screen, drawn by the game from the game-services client's scores where the device
// has no screen of its own: the survival best scores, best first, each with the day it was made. Rows
// are the children of `Rows`, filled in order; the ones left over are hidden, and `Empty` shows when
// there is no score yet.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/ui/battle/ui_panel.h"

namespace game {

class UiLeaderboardPanel : public UiPanel<UiLeaderboardPanel> {
 public:
  // Authored.
  std::string Leaderboard = "Global";
  engine::Ref<engine::GameObject> Rows;  // each row: children "Rank", "Score", "Date" with texts
  engine::Ref<engine::Text> Empty;

  void GoIn() override;
};

}  // namespace game
