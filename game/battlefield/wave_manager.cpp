/*
 * Advances a battle clock and turns it into waves of invaders. Each frame in PLAY releases the
 * invaders that are due and then composes at most one wave, so a new wave's first invader comes a
 * frame later at the earliest. CreatWaveFromLevel and CreatWave fill a Wave; Register gives it its
 * key, stores it and announces it; OnUnitDie drops it once its count runs out.
 */
#include "game/battlefield/wave_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "game/battlefield/battlefield.h"
#include "game/battlefield/invader_release.h"
#include "game/battlefield/unit.h"
#include "game/core/game_manager.h"

namespace game {
namespace {

// The slowest the wave clock may run, as a share of scaled time.
constexpr float kMinimumSpeed = 0.1f;
constexpr float kMissionHeadStartSeconds = 10;
constexpr float kSurvivalHeadStartSecondsPerLevel = 6;

std::optional<MissionWaves> CurrentMission() {
  return Battlefield::Hooks().currentMission ? Battlefield::Hooks().currentMission() : std::nullopt;
}

int PlayerLevel() { return Battlefield::Hooks().playerLevel ? Battlefield::Hooks().playerLevel() : 1; }

}  // namespace

// ---- creation and reset -----------------------------------------------------------------------------

void WaveManager::OnCreate() {
  Singleton::OnCreate();
  onNewGame_ = GameManager::OnNewGameEvent().Listen([this] { NewGame(); });
  // CreatWave walks the kinds in this order and spends the leftover force on the last one, so the
  // cheapest must come last. SkeletonConfigs is not sorted and is used in its authored order.
  std::stable_sort(UnitConfigs.begin(), UnitConfigs.end(),
                   [](const UnitConfig& a, const UnitConfig& b) { return a.Cost > b.Cost; });
  NewGame();
}

void WaveManager::NewGame() {
  waves_.clear();
  createWaveDelay_ = 0;
  waveIndex_ = 0;
  const std::optional<MissionWaves> mission = CurrentMission();
  realtimeSinceStartup_ = mission ? kMissionHeadStartSeconds * static_cast<float>(mission->index)
                                  : kSurvivalHeadStartSecondsPerLevel * static_cast<float>(PlayerLevel());
}

void WaveManager::AddSpeed(float delta) {
  // The sum is kept without the floor so that opposite changes cancel: two storms of -0.6 take 1
  // to -0.2, which runs at 0.1, and their ends bring it back through 0.4 to 1. Adding to the
  // floored value would end at 1.3.
  requestedSpeed_ += delta;
  speed_ = std::max(requestedSpeed_, kMinimumSpeed);
}

// ---- every frame ------------------------------------------------------------------------------------

void WaveManager::OnUpdate() {
  if (GameManager::State() != GameState::PLAY) return;
  const float d = world().time().deltaTime * speed_;
  realtimeSinceStartup_ += d;
  for (auto& [key, wave] : waves_)
    if (!wave.Units.empty()) ReleaseDue(wave, d);
  createWaveDelay_ -= d;

  const std::optional<MissionWaves> mission = CurrentMission();
  const std::vector<UnitStack>* special = mission ? mission->specialWaves : nullptr;
  if (special && createWaveDelay_ <= 0 && waveIndex_ < static_cast<int>(special->size())) {
    CreatWaveFromLevel();
  } else {
    const bool roomForOne = static_cast<int>(waves_.size()) < MaxWaves && createWaveDelay_ <= 0;
    // An empty field starts a wave without waiting for the delay; otherwise the delay must have
    // run out and fewer than MaxWaves be registered. The special waves above heed only the delay.
    if (!(roomForOne || waves_.empty()) || (mission && !mission->allowDynamicsWaves)) return;
    CreatWave();
  }
  createWaveDelay_ = WaveSpawnCurve.Evaluate(realtimeSinceStartup_ / CurveTimeDivisor);
}

void WaveManager::ReleaseDue(Wave& wave, float d) {
  wave.delay -= d;
  if (wave.delay > 0) return;
  const Spawn* point = wave.Spawn.Get();
  while (!wave.Units.empty()) {
    // Added to, not reset, so a long frame releases all it owes: from a delay of 0, a step of 0.25
    // with 0.1 between invaders goes -0.25, -0.15, -0.05, 0.05 and releases three.
    wave.delay += BaseSpawnDelay;
    const Unit* next = wave.Units.back();
    wave.Units.pop_back();
    // A spawn point gone with its scene, or a template gone with the content: the invader never comes.
    if (point && next) {
      const engine::Transform& t = point->transform();
      ReleaseInvader(*next, t.Position(), t.Rotation(), wave.Index);
    }
    if (wave.delay > 0) break;
  }
}

// ---- composing waves --------------------------------------------------------------------------------

void WaveManager::CreatWaveFromLevel() {
  const std::optional<MissionWaves> mission = CurrentMission();
  if (!mission || !mission->specialWaves || waveIndex_ >= static_cast<int>(mission->specialWaves->size())) return;
  const UnitStack& stack = (*mission->specialWaves)[static_cast<size_t>(waveIndex_)];
  Wave wave;
  wave.Spawn = Spawn::RandomOne();
  // Pushed first, so it is released last, behind the others.
  if (stack.HasMagician) wave.Units.push_back(Magician.Get());
  wave.Units.insert(wave.Units.end(), static_cast<size_t>(std::max(stack.Count, 0)), stack.Unit.Get());
  Register(std::move(wave), WaveKind::Special);
}

void WaveManager::CreatWave() {
  engine::Random& random = engine::Random::Global();
  const float t = realtimeSinceStartup_ / CurveTimeDivisor;
  const float r1 = random.Range(0.0f, 1.0f);
  float force = WaveForceCurve.Evaluate(t);
  const bool skeletons = r1 <= SkeletonWaveChance.Evaluate(t);
  const std::vector<UnitConfig>& kinds = skeletons ? SkeletonConfigs : UnitConfigs;
  bool magician = false;
  if (!skeletons) magician = random.Range(0.0f, 1.0f) <= MagicianSpawnCurve.Evaluate(t);

  Wave wave;
  wave.Spawn = Spawn::RandomOne();
  if (magician) wave.Units.push_back(Magician.Get());
  for (size_t i = 0; i < kinds.size() && force > 0; ++i) {
    const UnitConfig& kind = kinds[i];
    const auto cost = static_cast<float>(kind.Cost);
    if (force >= cost) {
      // With force 10, cost 3 and MaxRatio 0.7 the draw reaches up to about 2.33; a draw of 2.1
      // gives two invaders and leaves force 4.
      const float x = random.Range(0.0f, force * kind.MaxRatio / cost);
      const int n = static_cast<int>(std::trunc(x));
      force -= static_cast<float>(n) * cost;
      wave.Units.insert(wave.Units.end(), static_cast<size_t>(n), kind.Unit.Get());
    }
    if (i + 1 == kinds.size()) {
      // The last kind uses up the remaining force, rounding up: force 4 at cost 3 adds two
      // invaders. A cost of 0 would never end this loop.
      for (; force > 0; force -= cost) wave.Units.push_back(kind.Unit.Get());
    }
  }
  Register(std::move(wave), skeletons ? WaveKind::Skeleton : WaveKind::Dynamic);
}

void WaveManager::Register(Wave wave, WaveKind kind) {
  wave.delay = 0;
  wave.Count = static_cast<int>(wave.Units.size());
  wave.Index = waveIndex_++;
  const auto [at, inserted] = waves_.insert_or_assign(wave.Index, std::move(wave));
  OnWaveCreated().Raise(at->second, kind);
}

void WaveManager::OnUnitDie(int waveKey) {
  if (GameManager::State() != GameState::PLAY) return;
  auto found = waves_.find(waveKey);
  // Invaders from outside the waves carry kNoWave, -1, which matches nothing because keys start at
  // 0.
  if (found == waves_.end()) return;
  if (--found->second.Count <= 0) waves_.erase(found);
}

}  // namespace game
