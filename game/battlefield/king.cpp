/*
 * Turns the King's death into the end of the battle: the Guard's own death runs first, then the
 * game over is raised, then come the haptic and the music.
 */
#include "game/battlefield/guard.h"
#include "game/core/game_manager.h"
#include "game/core/game_platform.h"
#include "game/services/audio_manager.h"
#include "platform/haptics/haptics_service.h"
#include "platform/services.h"

namespace game {

void King::OnCreate() {
  Guard::OnCreate();
  instance() = this;
}

void King::Die() {
  Guard::Die();
  GameManager::RaiseGameOver();
  if (platform::Services* services = GamePlatform::Get("the haptics of the King's fall")) services->haptics->Failure();
  if (AudioManager* audio = AudioManager::Instance()) audio->ChangeBackGroundMusic(BackGroundMusicType::Lost);
}

}  // namespace game
