/*
 * Tells the reflection registry which fields of the core types can be set and which operations can
 * be called by name. RegisterCoreTypes runs the two helpers, one for the settings and their
 * records and one for the GameManager, then adds ParticleEffect. The strings are independent of
 * the C++ names: renaming a member leaves its registered name as it was, while changing a string
 * changes the name others must use.
 */
#include "game/core/register_core.h"

#include "engine/core/reflection.h"
#include "game/core/game_manager.h"
#include "game/core/game_settings.h"
#include "game/core/gesture_settings.h"
#include "game/core/min_max_float.h"
#include "game/core/particle_effect.h"

namespace game {
namespace {

void RegisterSettings(engine::TypeRegistry& registry) {
  // The two records stand before GameSettings, which holds one of each in its Gesture and XSpawn
  // fields.
  registry.Record<GestureSettings>("GestureSettings")
      .Field("MinDistanceForSwipe", &GestureSettings::MinDistanceForSwipe)
      .Field("MaxDurationForTap", &GestureSettings::MaxDurationForTap)
      .Field("MinDurationForStationnary", &GestureSettings::MinDurationForStationnary)
      .Field("MaxDistanceForStationnary", &GestureSettings::MaxDistanceForStationnary);
  registry.Record<MinMaxFloat>("MinMaxFloat").Field("Min", &MinMaxFloat::Min).Field("Max", &MinMaxFloat::Max);
  // VibrationChanged, ShadowChanged and OnLifeBarChanged are bound by member pointer. SetShadow
  // and SetLifeBar are static, so lambdas take the component, leave it unused and convert the
  // argument themselves.
  registry.Component<GameSettings>("GameSettings")
      .Field("ScoreFormat", &GameSettings::ScoreFormat)
      .Field("UnitLayerMask", &GameSettings::UnitLayerMask)
      .Field("GuardsLayerMask", &GameSettings::GuardsLayerMask)
      .Field("ZSpawn", &GameSettings::ZSpawn)
      .Field("XSpawn", &GameSettings::XSpawn)
      .Field("Gesture", &GameSettings::Gesture)
      .Field("UnitSpeedRange", &GameSettings::UnitSpeedRange)
      .Field("MaxLevels", &GameSettings::MaxLevels)
      .Operation("VibrationChanged", &GameSettings::VibrationChanged)
      .Operation("ShadowChanged", &GameSettings::ShadowChanged)
      .Operation("OnLifeBarChanged", &GameSettings::OnLifeBarChanged)
      .Operation("SetShadow", [](GameSettings&, const engine::OperationArg& arg) {
        bool on = false;
        // An argument that does not convert to a bool is logged and the setter is not called, so
        // the preference keeps its value.
        if (engine::ArgTo(arg, on)) GameSettings::SetShadow(on);
        else engine::LogError("GameSettings.SetShadow: expected true or false, got {}", engine::ArgToText(arg));
      })
      .Operation("SetLifeBar", [](GameSettings&, const engine::OperationArg& arg) {
        bool on = false;
        // The same guard as for SetShadow: without it the initial false would be saved for an
        // unreadable argument.
        if (engine::ArgTo(arg, on)) GameSettings::SetLifeBar(on);
        else engine::LogError("GameSettings.SetLifeBar: expected true or false, got {}", engine::ArgToText(arg));
      });
}

void RegisterGameManager(engine::TypeRegistry& registry) {
  // The three Raise operations are static calls, so their lambdas drop both the component and the
  // argument; whatever value is sent along has no effect. The others are handed to the registry as
  // pointers.
  registry.Component<GameManager>("GameManager")
      .Field("OnNewGameRaised", &GameManager::OnNewGameRaised)
      .Field("OnGameOverRaised", &GameManager::OnGameOverRaised)
      .Field("OnGameHidleRaised", &GameManager::OnGameHidleRaised)
      .Field("UiResumeTimer", &GameManager::UiResumeTimer)
      .Field("GuardsStage1", &GameManager::GuardsStage1)
      .Field("GuardsStage2", &GameManager::GuardsStage2)
      .Field("GuardsStage3", &GameManager::GuardsStage3)
      .Operation("RaiseNewGame", [](GameManager&, const engine::OperationArg&) { GameManager::RaiseNewGame(); })
      .Operation("RaiseGameOver", [](GameManager&, const engine::OperationArg&) { GameManager::RaiseGameOver(); })
      .Operation("RaiseGameHidle", [](GameManager&, const engine::OperationArg&) { GameManager::RaiseGameHidle(); })
      .Operation("PauseGame", &GameManager::PauseGame)
      .Operation("ResumeGame", &GameManager::ResumeGame)
      .Operation("ResumeGameInstant", &GameManager::ResumeGameInstant)
      .Operation("LosingStage", &GameManager::LosingStage)
      .Operation("SetTargetFrameRate", &GameManager::SetTargetFrameRate);
}

}  // namespace

void RegisterCoreTypes(engine::TypeRegistry& registry) {
  RegisterSettings(registry);
  RegisterGameManager(registry);
  // Registered by name alone: the effect looks up its particle system on its own object, so it has
  // nothing to set.
  registry.Component<ParticleEffect>("ParticleEffect");
}

}  // namespace game
