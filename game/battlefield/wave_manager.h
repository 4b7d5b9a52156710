#pragma once
// Which invaders enter a battle, when and where. Waves are composed (scripted ones from the running
// mission's special waves, dynamic ones from a force budget), registered under increasing keys,
// released one invader after another from one spawn point, and forgotten once all their invaders have
// died. Difficulty follows a battle clock that starts ahead by the mission number (or, in survival, by
// the player's level) and runs at `Speed`, which a snow storm lowers while it lasts.
//
// Special and dynamic waves share one key counter, which is also the position of the next special
// wave: a dynamic wave takes the place of the special wave at its key, which is then never composed.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/context.h"
#include "engine/core/event.h"
#include "engine/core/subscription.h"
#include "engine/core/object.h"
#include "engine/math/curve.h"
#include "game/battlefield/spawn.h"
#include "game/battlefield/unit_stack.h"
#include "game/core/singleton.h"

namespace game {

class Unit;

class WaveManager : public Singleton<WaveManager> {
 public:
  struct UnitConfig {
    engine::Ref<game::Unit> Unit;
    // Force spent per invader of this kind; at least 1.
    int32_t Cost = 1;
    // Largest share of the force left that the draw for this kind may spend.
    float MaxRatio = 0.7f;
  };

  struct Wave {
    // The last pushed is released first.
    std::vector<const game::Unit*> Units;
    float delay = 0;
    engine::Ref<game::Spawn> Spawn;
    // Invaders not yet reported dead.
    int Count = 0;
    int Index = 0;
  };

  enum class WaveKind { Special, Dynamic, Skeleton };
  // Told of every wave composed, with its kind.
  static inline engine::InContext<engine::Event<const Wave&, WaveKind>> OnWaveCreated;

  // ---- authored ------------------------------------------------------------------------------------
  std::vector<UnitConfig> UnitConfigs;
  std::vector<UnitConfig> SkeletonConfigs;
  engine::Ref<game::Unit> Magician;
  // Seconds of wave time between two invaders of one wave.
  float BaseSpawnDelay = 0.1f;
  // Below this many registered waves a new dynamic wave may start before the last one is beaten.
  int32_t MaxWaves = 3;
  float CurveTimeDivisor = 60;
  engine::Curve WaveForceCurve;
  engine::Curve WaveSpawnCurve;
  engine::Curve MagicianSpawnCurve;
  engine::Curve SkeletonWaveChance;

  // ---- the running battle --------------------------------------------------------------------------
  // Rate of the wave clock. Never 0 or below: overlapping storms would otherwise stop the battle's
  // difficulty, or run it backwards.
  float Speed() const { return speed_; }
  // A storm's change of the clock's rate; undone by the opposite change when it ends.
  void AddSpeed(float delta);
  const std::map<int, Wave>& Waves() const { return waves_; }
  int waveIndex() const { return waveIndex_; }
  float realtimeSinceStartup() const { return realtimeSinceStartup_; }
  float createWaveDelay() const { return createWaveDelay_; }

  void NewGame();
  void CreatWave();
  void CreatWaveFromLevel();
  void OnUnitDie(int waveKey);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ReleaseDue(Wave& wave, float d);
  void Register(Wave wave, WaveKind kind);

  std::map<int, Wave> waves_;
  float createWaveDelay_ = 0;
  int waveIndex_ = 0;
  float realtimeSinceStartup_ = 0;
  // Speed as the storms left it, before the floor.
  float requestedSpeed_ = 1;
  float speed_ = 1;
  engine::Subscription onNewGame_;
};

}  // namespace game
