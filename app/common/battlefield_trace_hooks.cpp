#include "app/common/battlefield_trace_hooks.h"

#include <string>

#include "game/battlefield/battlefield.h"
#include "game/battlefield/guard.h"
#include "game/battlefield/guard_ranks.h"
#include "game/battlefield/unit.h"

namespace app {
namespace {

const char* SourceName(game::Killable::DammageSource source) {
  return source == game::Killable::DammageSource::Player ? "Player" : "Unit";
}

void WriteDeath(TraceWriter& trace, game::Killable& dead) {
  const engine::GameObject& object = dead.gameObject();
  if (dynamic_cast<game::King*>(&dead)) {
    trace.Write("guard_death", {{"guard", object.name}, {"rank", 0}});
  } else if (dynamic_cast<game::Guard*>(&dead)) {
    trace.Write("guard_death", {{"guard", object.name}, {"rank", game::GuardRanks::RankOf(object)}});
  } else {
    // The pool names every invader after its template.
    trace.Write("death", {{"unit", object.name + "#" + std::to_string(object.Id().index)},
                          {"template", object.name},
                          {"source", SourceName(dead.LastDammageSource())}});
  }
}

}  // namespace

BattlefieldTraceHooks::BattlefieldTraceHooks(TraceWriter& trace) {
  using game::Battlefield;
  subscriptions_.push_back(Battlefield::OnSpawned.Listen([&trace](game::Unit& unit, int wave) {
    const engine::GameObject& object = unit.gameObject();
    trace.Write("spawn", {{"unit", object.name}, {"wave", wave}, {"id", object.name + "#" + std::to_string(object.Id().index)}});
  }));
  subscriptions_.push_back(Battlefield::OnDied.Listen([&trace](game::Killable& dead) { WriteDeath(trace, dead); }));
  subscriptions_.push_back(Battlefield::OnRecycled.Listen([&trace](game::Unit& unit) {
    const engine::GameObject& object = unit.gameObject();
    trace.Write("recycle", {{"unit", object.name + "#" + std::to_string(object.Id().index)}});
  }));
}

}  // namespace app
