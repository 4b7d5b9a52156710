/*
 * Builds a mission's quest on first request; the shared pointer means a Level copied afterwards
 * uses that same quest object.
 */
#include "game/missions/level.h"

namespace game {

Quest& Level::Quest() const {
  if (!_quest) _quest = InitQuest();
  return *_quest;
}

std::unique_ptr<Quest> Level::InitQuest() const {
  if (K) return std::make_unique<KillQuest>(Kill);
  if (S) return std::make_unique<ScoreQuest>(Score);
  if (T) return std::make_unique<TimeQuest>(static_cast<float>(Time));
  return std::make_unique<KillQuest>(Kill);
}

}  // namespace game
