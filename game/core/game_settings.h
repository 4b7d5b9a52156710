#pragma once
// The scene-wide settings: gesture thresholds, the spawn line of spell projectiles, physics layers,
// the score format, and the two display preferences (shadows, life bars) with their change events.
//
// The preferences live in the saved state (shadows in the obscured store's "Shadow", life bars in the
// plain store's "LifeBar"); the class caches each on its first read and changes it only through its
// setter, which saves it and tells the change event. The caches and events belong to the game's
// context and survive a scene reload; destroying the settings object empties the events.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/context.h"
#include "engine/core/bounded_float.h"
#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/physics/layer_mask.h"
#include "game/core/gesture_settings.h"
#include "game/core/min_max_float.h"
#include "game/core/singleton.h"

namespace game {

// What the settings ask of parts of the game that come with the defenders.
struct GameSettingsHooks {
  // The defenders: every Guard in the scene shows its life bar or not. Empty hook: no Guards.
  std::function<void(bool on)> setGuardsLifeBar;
};

class GameSettings : public Singleton<GameSettings> {
 public:
  using OnShadowChange = engine::Event<bool>::Callback;
  using OnLifeBarChange = engine::Event<bool>::Callback;
  static constexpr std::string_view LIFE_BAR = "LifeBar";

  // ---- authored ------------------------------------------------------------------------------------
  // The numeric format of the score on the HUD and the results: "D5" is decimal, at least five digits.
  std::string ScoreFormat = "D5";
  // Physics layers of invaders and of Guards, for the spells' area queries.
  engine::LayerMask UnitLayerMask = engine::LayerMask::None();
  engine::LayerMask GuardsLayerMask = engine::LayerMask::None();
  // The line spell projectiles start from: its depth and its lateral range, in metres.
  float ZSpawn = 0;
  MinMaxFloat XSpawn;
  GestureSettings Gesture;
  // Every invader's speed is multiplied by 1 + a uniform draw in [-UnitSpeedRange, UnitSpeedRange].
  engine::NonNegativeFloat UnitSpeedRange{0};
  // The mission list shows at most this many missions.
  int32_t MaxLevels = 100;

  // ---- class-wide preferences ----------------------------------------------------------------------
  // The caches, empty until first read. Public so that a reset of the whole game can forget them.
  static inline engine::InContext<std::optional<bool>> shadow;
  static inline engine::InContext<std::optional<bool>> lifeBar;
  static inline engine::InContext<engine::Event<bool>> OnShadowChangeEvent;
  static inline engine::InContext<engine::Event<bool>> OnLifeBarChangeEvent;
  static inline engine::InContext<GameSettingsHooks> Hooks;

  // On when never saved.
  static bool Shadow();
  // Caches, saves, then tells every OnShadowChangeEvent subscriber.
  static void SetShadow(bool on);
  // On when the plain store has no "LifeBar".
  static bool LifeBar();
  // Caches, saves "LifeBar" as 1 or 0, then tells every OnLifeBarChangeEvent subscriber.
  static void SetLifeBar(bool on);

  // ---- operations ----------------------------------------------------------------------------------
  // The options' vibration toggle: haptics on or off, and saved.
  void VibrationChanged(bool on);
  // Every light casts soft shadows, or none.
  void ShadowChanged(bool on);
  // Every Guard shows its life bar, or not.
  void OnLifeBarChanged(bool on);

  // Applies the shadow preference to every light: at creation, before the first frame, and after
  // every scene load, whichever order the scenes load in.
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  engine::Subscription sceneLoaded_, onShadowChange_, onLifeBarChange_;
};

}  // namespace game
