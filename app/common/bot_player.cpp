#include "app/common/bot_player.h"

#include "engine/core/context.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "game/battlefield/unit.h"
#include "game/core/game_manager.h"
#include "game/core/game_settings.h"
#include "game/spells/casting_gestures.h"
#include "game/spells/spells_controller.h"

namespace app {
namespace {

// Who counts as one group on screen; how fast a swipe goes.
constexpr float kGroupRadiusPixels = 160;
constexpr float kSwipeSeconds = 0.15f;
constexpr float kSecondFingerOffsetPixels = 200;
// A swipe travels, and a press is held, this far beyond what the game's recogniser asks, so that a
// frame's rounding never makes the gesture another.
constexpr float kBeyondThreshold = 1.4f;
// Which collection's gesture comes first when several are ready: the heavy downward spells, then the
// hold, then the tap.
constexpr int kCastOrder[] = {3, 2, 1, 0};

// The scene's gesture thresholds, as the gesture manager reads them.
game::GestureSettings Thresholds() {
  const game::GameSettings* settings = game::GameSettings::Instance();
  return settings ? settings->Gesture : game::GestureSettings{};
}

engine::Vec2 Towards(game::SwipeDirection direction) {
  switch (direction) {
    case game::SwipeDirection::Up: return {0, 1};
    case game::SwipeDirection::Down: return {0, -1};
    case game::SwipeDirection::Left: return {-1, 0};
    case game::SwipeDirection::Right: return {1, 0};
  }
  return {0, 0};
}

}  // namespace

void BotPlayer::Poll(const engine::Time& time, engine::RawInputFrame& frame) {
  ++polls_;
  if (alongside_) alongside_->Poll(time, frame);
  const double now = time.unscaledTime;
  if (shops_ && game::GameManager::State() != game::GameState::PLAY) {
    if (engine::World* world = engine::World::Current()) shopper_.Poll(*world, now, frame);
    return;
  }
  if (performing_) {
    if (!Perform(now, frame)) {
      performing_.reset();
      restFrame_ = true;
    }
    return;
  }
  if (restFrame_) {
    restFrame_ = false;
    return;
  }
  performing_ = Choose(now);
  if (performing_ && !Perform(now, frame)) performing_.reset();
}

std::optional<BotPlayer::Performance> BotPlayer::Choose(double now) const {
  if (game::GameManager::State() != game::GameState::PLAY) return std::nullopt;
  game::SpellsController* spells = game::SpellsController::Instance();
  if (!spells) return std::nullopt;
  const auto& active = spells->ActiveSpells();
  for (int collection : kCastOrder) {
    const game::Spell* spell = active[static_cast<size_t>(collection)];
    if (!spell || !spell->IsReady()) continue;
    const std::optional<engine::Vec2> target = Target();
    if (!target) return std::nullopt;
    Performance p;
    p.start = now;
    p.firstPoll = polls_;
    p.from = p.to = *target;
    const std::optional<game::CastingGesture> gesture = game::GestureCasting(collection);
    if (!gesture) continue;
    const game::GestureSettings thresholds = Thresholds();
    p.fingers = gesture->fingers;
    switch (gesture->type) {
      case game::GestureType::Tap: break;
      case game::GestureType::Stationary: p.duration = thresholds.MinDurationForStationnary * kBeyondThreshold; break;
      case game::GestureType::Swipe:
        p.to = *target + Towards(gesture->direction) * (thresholds.MinDistanceForSwipe * kBeyondThreshold);
        p.duration = kSwipeSeconds;
        break;
    }
    const float side = target->x > kSecondFingerOffsetPixels * 1.5f ? -kSecondFingerOffsetPixels : kSecondFingerOffsetPixels;
    p.stillAt = {target->x + side, target->y};
    return p;
  }
  return std::nullopt;
}

std::optional<engine::Vec2> BotPlayer::Target() const {
  engine::World* world = engine::World::Current();
  engine::Camera* camera = world ? engine::Camera::MainOf(*world) : nullptr;
  if (!camera) return std::nullopt;
  const engine::Vec2 screen = engine::Screen::ReferenceSize();
  static engine::InContext<std::vector<game::Unit*>> scratch;
  std::vector<game::Unit*>& units = scratch();
  units.clear();
  world->FindAll<game::Unit>(units);
  onScreen_.clear();
  for (game::Unit* unit : units) {
    if (!unit->IsAlive) continue;
    const engine::Vec3 p = camera->WorldToScreenPoint(unit->transform().Position(), screen);
    if (p.z <= 0 || p.x < 0 || p.y < 0 || p.x > screen.x || p.y > screen.y) continue;
    onScreen_.push_back({p.x, p.y});
  }
  std::optional<engine::Vec2> best;
  float bestScore = 0;
  for (const engine::Vec2& candidate : onScreen_) {
    float score = 0;
    for (const engine::Vec2& other : onScreen_)
      if ((other - candidate).Length() <= kGroupRadiusPixels) score += 1;
    // The castle is at the bottom of the screen: nearer invaders matter more.
    score *= 2 - candidate.y / screen.y;
    if (!best || score > bestScore) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}

bool BotPlayer::Perform(double now, engine::RawInputFrame& frame) {
  Performance& p = *performing_;
  const int64_t movingId = nextId_, stillId = nextId_ + 1;
  if (p.movingLifted) {
    // The held finger of a two-finger gesture lifts the frame after the moving one.
    frame.AddContact({stillId, p.stillAt, false});
    nextId_ += 2;
    return false;
  }
  const double elapsed = now - p.start;
  // A finger lifts in the first frame at or after the gesture's end, never in the frame it went down.
  const bool lifting = polls_ > p.firstPoll && elapsed >= p.duration;
  const float along = p.duration > 0 ? static_cast<float>(std::min(elapsed / p.duration, 1.0)) : 1.0f;
  const engine::Vec2 at = p.from + (p.to - p.from) * along;
  if (p.fingers == 2) frame.AddContact({stillId, p.stillAt, true});
  frame.AddContact({movingId, lifting ? p.to : at, !lifting});
  if (!lifting) return true;
  if (p.fingers == 2) {
    p.movingLifted = true;
    return true;
  }
  nextId_ += 2;
  return false;
}

}  // namespace app
