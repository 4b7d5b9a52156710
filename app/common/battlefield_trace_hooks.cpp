/*
 * Turns battlefield events into trace records through listeners that live as long as the hooks
 * object. Most handlers write one record straight away. Two depend on state kept between events: a
 * loot credit is held until the death that follows it, and quest progress is compared with the
 * last record written. The handlers keep a reference to the trace writer, so it must outlive this
 * object.
 */
#include "app/common/battlefield_trace_hooks.h"

#include <cmath>
#include <string>

#include "engine/core/object_number.h"
#include "game/battlefield/battlefield.h"
#include "game/battlefield/guard.h"
#include "game/battlefield/guard_ranks.h"
#include "game/battlefield/unit.h"
#include "game/battlefield/wave_manager.h"
#include "game/missions/levels_manager.h"
#include "game/progression/player/player.h"

namespace app {
namespace {

const char* SourceName(game::Killable::DammageSource source) {
  return source == game::Killable::DammageSource::Player ? "Player" : "Unit";
}

// Invaders of one template share a name, so the object number tells them apart, as in
// "Footman#12". Spawn, loot, death and recycle records all carry this id and can be matched by it.
std::string UnitId(const engine::GameObject& object) { return object.name + "#" + std::to_string(engine::ObjectNumber(object)); }

void WriteDeath(TraceWriter& trace, game::Killable& dead) {
  const engine::GameObject& object = dead.gameObject();
  // The King is tested first, so he is written with rank 0 and RankOf is not asked about him.
  if (dynamic_cast<game::King*>(&dead)) {
    trace.Write("guard_death", {{"guard", object.name}, {"rank", 0}});
  } else if (dynamic_cast<game::Guard*>(&dead)) {
    trace.Write("guard_death", {{"guard", object.name}, {"rank", game::GuardRanks::RankOf(object)}});
  } else {
    // The pool names every invader after its template.
    trace.Write("death", {{"unit", UnitId(object)},
                          {"template", object.name},
                          {"source", SourceName(dead.LastDammageSource())}});
  }
}

const char* KindName(game::WaveManager::WaveKind kind) {
  switch (kind) {
    case game::WaveManager::WaveKind::Special: return "special";
    case game::WaveManager::WaveKind::Dynamic: return "dynamic";
    case game::WaveManager::WaveKind::Skeleton: return "skeleton";
  }
  // Reached only by a value outside the three enumerators; the cases above return for each of
  // those.
  return "dynamic";
}

// The first interface that matches decides the kind and its counters. A quest that matches none
// still gets its mission, description and success, but no "kind".
nlohmann::ordered_json QuestProgress(const game::Level& level) {
  game::Quest& quest = level.Quest();
  nlohmann::ordered_json f;
  f["mission"] = level.index;
  f["description"] = quest.Description();
  if (auto* kill = dynamic_cast<game::IKillQuest*>(&quest)) {
    f["kind"] = "kill";
    f["kills"] = kill->GetCurrentKill();
    f["goal"] = kill->GetKill();
  } else if (auto* score = dynamic_cast<game::IScoreQuest*>(&quest)) {
    f["kind"] = "score";
    // Dropping the fraction keeps the record unchanged until a whole point is gained: 120.2 and
    // 120.9 both give 120.
    f["score"] = std::trunc(game::Quest::PlayerScore());
    f["goal"] = score->GetScore();
  } else if (auto* timer = dynamic_cast<game::ITimerQuest*>(&quest)) {
    f["kind"] = "time";
    // Rounding up means 12.9 and 12.3 both give 13, and 0 appears only once no time is left.
    f["time_left"] = std::ceil(timer->GetTime());
  }
  f["success"] = quest.IsSuccess();
  return f;
}

}  // namespace

BattlefieldTraceHooks::BattlefieldTraceHooks(TraceWriter& trace) {
  using game::Battlefield;
  subscriptions_.push_back(Battlefield::OnSpawned().Listen([&trace](game::Unit& unit, int wave) {
    const engine::GameObject& object = unit.gameObject();
    trace.Write("spawn", {{"unit", object.name}, {"wave", wave}, {"id", UnitId(object)}});
  }));
  // A looted death credits the tally before its die event, so the credit waits for the death that
  // made it and is written with the dead invader's name.
  subscriptions_.push_back(game::Player::OnLootCredited().Listen(
      [this](const game::Player::LootCredit& c) { pendingCredit_ = c; }));
  subscriptions_.push_back(Battlefield::OnDied().Listen([this, &trace](game::Killable& dead) {
    if (pendingCredit_) {
      trace.Write("loot", {{"unit", UnitId(dead.gameObject())},
                           {"gold", pendingCredit_->gold},
                           {"exp", pendingCredit_->experience},
                           {"score", pendingCredit_->score}});
      // Cleared at once, so that a later death without loot is not given this credit.
      pendingCredit_.reset();
    }
    WriteDeath(trace, dead);
  }));
  subscriptions_.push_back(Battlefield::OnRecycled().Listen([&trace](game::Unit& unit) {
    trace.Write("recycle", {{"unit", UnitId(unit.gameObject())}});
  }));
  subscriptions_.push_back(game::WaveManager::OnWaveCreated().Listen(
      [&trace](const game::WaveManager::Wave& w, game::WaveManager::WaveKind kind) {
        trace.Write("wave", {{"index", w.Index}, {"count", w.Count}, {"kind", KindName(kind)}});
      }));
  subscriptions_.push_back(game::LevelsManager::OnQuestProgress().Listen([this, &trace](const game::Level& level) {
    nlohmann::ordered_json progress = QuestProgress(level);
    // The whole record is compared, so a new mission or a change of success is written even when
    // the counters are equal. lastQuest_ starts as JSON null, so the first progress is always
    // written.
    if (progress == lastQuest_) return;
    lastQuest_ = progress;
    trace.Write("quest", progress);
  }));
}

}  // namespace app
