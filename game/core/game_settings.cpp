/*
 * Turns the saved shadow, life bar and vibration preferences into effects on lights, Guards and
 * haptics. A static setter caches, saves and raises its event; the instance, subscribed in
 * OnCreate, then applies the change, so without a live settings object nothing here applies it.
 * Vibration has no cache or event and goes straight to the haptics service and the store.
 */
#include "game/core/game_settings.h"

#include "engine/core/world.h"
#include "engine/effects/light.h"
#include "game/core/game_platform.h"
#include "game/saved_state/vell_player_prefs.h"
#include "platform/prefs/preference_store.h"
#include "platform/services.h"

namespace game {
namespace {
void SetHaptics(bool on) {
  if (platform::Services* services = GamePlatform::Get("switching haptics")) services->haptics->SetEnabled(on);
}
}  // namespace

bool GameSettings::Shadow() {
  // Tests whether a value is cached, not whether it is on: a cached false is returned without
  // another read.
  if (!shadow()) shadow() = VellPlayerPrefs::GetShadowEnabled();
  return *shadow();
}

void GameSettings::SetShadow(bool on) {
  shadow() = on;
  VellPlayerPrefs::SetShadowEnabled(on);
  OnShadowChangeEvent().Raise(on);
}

bool GameSettings::LifeBar() {
  // A stored number other than 1 reads as off, so 2 gives false just as 0 does.
  if (!lifeBar()) lifeBar() = VellPlayerPrefs::PlainStore().GetInt(LIFE_BAR, 1) == 1;
  return *lifeBar();
}

void GameSettings::SetLifeBar(bool on) {
  lifeBar() = on;
  VellPlayerPrefs::PlainStore().SetInt(LIFE_BAR, on ? 1 : 0);
  OnLifeBarChangeEvent().Raise(on);
}

void GameSettings::VibrationChanged(bool on) {
  SetHaptics(on);
  VellPlayerPrefs::SetVibrationEnable(on);
}

void GameSettings::ShadowChanged(bool on) {
  engine::Light::SetShadowsOfAll(on ? engine::LightShadows::Soft : engine::LightShadows::None);
}

void GameSettings::OnLifeBarChanged(bool on) {
  if (Hooks().setGuardsLifeBar) Hooks().setGuardsLifeBar(on);
}

void GameSettings::OnCreate() {
  Singleton::OnCreate();
  SetHaptics(VellPlayerPrefs::VibrationEnable());
  onShadowChange_ = OnShadowChangeEvent().Listen([this](bool on) { ShadowChanged(on); });
  onLifeBarChange_ = OnLifeBarChangeEvent().Listen([this](bool on) { OnLifeBarChanged(on); });
  // The listener above runs only on later changes, so the current value is applied by hand.
  ShadowChanged(Shadow());
  // The scenes that load after this one bring lights authored with their own shadows.
  sceneLoaded_ = world().OnSceneLoaded.Listen([this](int, const std::string&, engine::SceneLoadMode) { ShadowChanged(Shadow()); });
}

// Lights created outside a scene load (copies made since) follow the preference too.
void GameSettings::OnFirstFrame() { ShadowChanged(Shadow()); }

void GameSettings::OnDestroy() {
  Singleton::OnDestroy();
  sceneLoaded_.Reset();
  // Clear drops the subscribers of other objects too, not just the one made in OnCreate.
  OnShadowChangeEvent().Clear();
  OnLifeBarChangeEvent().Clear();
}

}  // namespace game
