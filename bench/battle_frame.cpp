// One frame of a crowded battle: 500 live invaders of the game's own templates walking the
// Battlefield scene's way-point graph and fighting its Guards, with deaths, coin bursts and returns to
// the pool going on, as the simulator steps it (physics, game code, delayed calls, animation, late
// step, particles). Targets: at most 1 ms of simulation a frame on one core, and no heap allocation
// in a frame once the pool is warm. Allocations are counted by the allocation counter, over
// the timed frames only.
//
// The same battle with every spell kind of the game's catalogue at its highest rank cast again and
// again, so that strikes, stars, fireballs, batteries and their bullets, rays, divine lights, bolts,
// healing circles and snow storms are all under way in every frame: at most 0.5 ms a frame and no
// heap allocation once warm (their objects come from the pool); shown with 1,000 invaders too.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/context_main.h"
#include "bench/allocation_counter/allocation_counter.h"
#include "app/common/engine_runtime.h"
#include "app/common/game_host.h"
#include "app/common/temporary_save_folder.h"
#include "engine/camera/camera.h"
#include "engine/core/content_library.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/subscription.h"
#include "engine/input/screen.h"
#include "game/battlefield/battlefield.h"
#include "game/battlefield/global_modifier_manager.h"
#include "game/battlefield/guard.h"
#include "game/battlefield/invader_release.h"
#include "game/battlefield/unit.h"
#include "game/core/game_manager.h"
#include "game/core/game_platform.h"
#include "game/core/game_settings.h"
#include "game/core/pool_manager.h"
#include "game/spells/spell_entity.h"
#include "game/spells/spell_snow_storm.h"
#include "platform/local_service_settings.h"
#include "platform/services.h"

namespace {

// The source tree's content folder, found from this file: the benchmarks run from the build tree.
const std::filesystem::path kContent = std::filesystem::path(__FILE__).parent_path().parent_path() / "content";
constexpr float kDt = 1.0f / 60.0f;
// Warm means every kind has died and come back, and the pools hold what the busiest moment so far
// needed: at least this long, and then until a stretch this long has allocated nothing (the pools
// grow only at a new peak of objects under way). At most three minutes: the scene's own timed spawns
// quicken as the battle goes on, so a longer battle is not the same battle.
constexpr int kWarmFrames = 60 * 40;
constexpr int kQuietFrames = 60 * 20;
constexpr int kMostWarmFrames = 60 * 180;
const char* const kKinds[] = {"Footman", "Spearman", "Raider", "Giant", "Ram"};
// Every spell is cast again this often, the kinds a few frames apart, whether or not its cooldown has
// run: sooner than a ray or a bolt ends, so each kind always has an effect under way. The snow storm
// is cast again only once its slow has ended: overlapping slows multiply, which its cooldown never
// allows.
constexpr int kCastPeriodFrames = 120;
constexpr float kStormGapSeconds = 1;
constexpr int kCastStaggerFrames = 9;
// Where the casts land, in turn: the Guards' front rank, the ford and the field, where the crowd is.
const engine::Vec3 kCastTargets[] = {{-6, 1, 6}, {0, 1, 12}, {6, 1, 22}};

// Every spell of the catalogue at its highest rank, cast on a fixed rota through its own Activate:
// the cooldowns are the controller's business, not the frame's.
class SpellRota {
 public:
  SpellRota(const engine::ContentLibrary& content, const engine::World& world) {
    std::vector<game::SpellEntity*> entities;
    content.LoadAll("Spells", entities);
    for (game::SpellEntity* se : entities) {
      game::Spell* top = se->Rank(game::SpellEntity::kRanks);
      top->SpellEntityKey = se->Key;  // as the catalogue fills it in, for the kill reports
      const auto* storm = dynamic_cast<const game::SpellSnowStorm*>(top);
      spells_.push_back({top, storm ? static_cast<int>(std::ceil((storm->Duration + kStormGapSeconds) / kDt)) : kCastPeriodFrames});
    }
    const engine::Camera* camera = engine::Camera::MainOf(world);
    for (const engine::Vec3& at : kCastTargets) {
      const engine::Vec3 p = camera->WorldToScreenPoint(at, engine::Screen::ReferenceSize());
      targets_.push_back({p.x, p.y});
    }
  }

  void Frame(int frame) {
    for (size_t i = 0; i < spells_.size(); ++i) {
      const int phase = frame - static_cast<int>(i) * kCastStaggerFrames;
      if (phase < 0 || phase % spells_[i].periodFrames != 0) continue;
      const int round = phase / spells_[i].periodFrames;
      game::GestureData gesture;
      gesture.BeginPosition = gesture.EndPosition = targets_[static_cast<size_t>(round + static_cast<int>(i)) % targets_.size()];
      gesture.GestureType = game::GestureType::Swipe;
      gesture.Direction = round % 2 ? game::SwipeDirection::Right : game::SwipeDirection::Left;
      spells_[i].spell->Activate(gesture);
    }
  }
  size_t Kinds() const { return spells_.size(); }

 private:
  struct Cast {
    game::Spell* spell;
    int periodFrames;
  };
  std::vector<Cast> spells_;
  std::vector<engine::Vec2> targets_;
};

class Battle {
 public:
  // The spells need the game's own scene too: its settings (layers, spawn line), the spell
  // controller for their kill reports and the player for the cooldown multiplier.
  Battle(int liveInvaders, bool withSpells) : liveInvaders_(liveInvaders) {
    app::RegisterAllTypes();
    // Every battle of this program from the same seed, as a run of the game is: the figures of one
    // do not depend on which ran before it.
    engine::Random::Global().Seed(1);
    // The platform's services as the game has them, saving into a folder of this run's own.
    std::string error;
    if (!saveFolder_.Create(error)) throw std::runtime_error(error);
    platform::LocalServiceSettings settings;
    settings.saveFolder = saveFolder_.Path();
    services_ = platform::MakeLocalServices(settings);
    game::GamePlatform::Attach(services_);
    runtime_.LoadLibraries(kContent);
    content_.Load(kContent);
    world_.SetSceneSource(&content_);
    runtime_.Attach(world_);
    game::GameSettings::shadow() = true;
    game::GameSettings::lifeBar() = true;
    if (withSpells) world_.LoadScene("Game");
    world_.LoadScene("Battlefield", withSpells ? engine::SceneLoadMode::Additive : engine::SceneLoadMode::Single);
    game::GameManager::State() = game::GameState::PLAY;
    // Haptics off, over the saved setting the game has applied: a desktop writes a log line for each
    // vibration a phone would play, which is not the phone's frame.
    services_.haptics->SetEnabled(false);
    for (const char* kind : kKinds) kinds_.push_back(content_.Template(kind)->GetComponent<game::Unit>());
    world_.FindAll<game::Guard>(guards_);
    replacements_.reserve(static_cast<size_t>(liveInvaders_));
    if (withSpells) spells_.emplace(content_, world_);
    // Every invader counts, the scene's own timed spawns too, so the crowd stays at its size however
    // long the battle runs.
    onSpawned_ = game::Battlefield::OnSpawned().Listen([this](game::Unit&, int) { ++live_; });
    onDied_ = game::Battlefield::OnDied().Listen([this](game::Killable& dead) {
      if (!dynamic_cast<game::Unit*>(&dead)) return;
      --live_;
      // The pool names each invader after its template: the fallen one's kind comes back.
      for (size_t i = 0; i < std::size(kKinds); ++i)
        if (dead.gameObject().name == kKinds[i]) replacements_.push_back(kinds_[i]);
    });
  }

  // The pools and the battle-wide modifiers are class-wide: the next battle of this program starts
  // without this one's.
  ~Battle() {
    game::PoolManager::ClearAndDestroy();
    game::GlobalModifierManager::GlobalModifiers().clear();
    runtime_.Detach(world_);
    game::GamePlatform::Detach();
  }

  void Frame() {
    // The Guards hold out for ever, so the battle never ends; the invaders they kill are replaced.
    for (game::Guard* guard : guards_) guard->currentLife = 1'000'000;
    // The first crowd is mostly soldiers, one in twenty a giant or a ram; from then on each death is
    // replaced by its own kind, so the crowd keeps its mix and every replacement comes from the pool.
    for (const game::Unit* kind : replacements_)
      if (live_ < liveInvaders_) game::ReleaseInvaderRandomly(*kind, -1);
    replacements_.clear();
    for (; live_ < liveInvaders_; ++next_)
      if (!game::ReleaseInvaderRandomly(*kinds_[static_cast<size_t>(next_ % 20 == 0 ? 3 + (next_ / 20) % 2 : next_ % 3)], -1))
        break;
    if (spells_) spells_->Frame(frame_);
    ++frame_;
    world_.Step(kDt);
  }
  int Live() const { return live_; }
  size_t SpellKinds() const { return spells_ ? spells_->Kinds() : 0; }

 private:
  app::TemporarySaveFolder saveFolder_;
  platform::Services services_;
  app::EngineRuntime runtime_;  // the game's engine systems, with no input and no sound device
  engine::ContentLibrary content_;
  engine::World world_;
  std::vector<const game::Unit*> kinds_;
  std::vector<game::Guard*> guards_;
  std::vector<const game::Unit*> replacements_;  // kinds of this frame's dead, to release next frame
  engine::Subscription onSpawned_;
  engine::Subscription onDied_;
  std::optional<SpellRota> spells_;
  int liveInvaders_;
  int live_ = 0;
  int next_ = 0;
  int frame_ = 0;
};

// Arguments: live invaders, and 1 for every spell kind under way.
void BM_BattleFrame(benchmark::State& state) {
  engine::Logger::SetEcho(false);
  Battle battle(static_cast<int>(state.range(0)), state.range(1) != 0);
  int warm = 0;
  for (; warm < kWarmFrames; ++warm) battle.Frame();
  for (long quietSince = engine::test::AllocationCount(), quiet = 0; quiet < kQuietFrames && warm < kMostWarmFrames;
       ++warm) {
    battle.Frame();
    const long now = engine::test::AllocationCount();
    quiet = now == quietSince ? quiet + 1 : 0;
    quietSince = now;
  }
  const long before = engine::test::AllocationCount();
  for (auto _ : state) battle.Frame();
  const size_t allocations = static_cast<size_t>(engine::test::AllocationCount() - before);
  state.counters["allocations_per_frame"] = double(allocations) / double(state.iterations());
  state.counters["live_invaders"] = battle.Live();
  state.counters["spell_kinds"] = static_cast<double>(battle.SpellKinds());
  state.counters["warm_seconds"] = warm * kDt;
}
BENCHMARK(BM_BattleFrame)
    ->ArgNames({"invaders", "spells"})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Args({1000, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1200);

}  // namespace

SKELVANE_BENCHMARK_MAIN()
