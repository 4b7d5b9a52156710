/*
 * Forwards gesture and spell events to the trace as they are raised. Each subscription's callback
 * builds one JSON line and hands it to the shared TraceWriter, which stamps it with the frame and
 * time.
 */
#include "app/common/spell_trace_hooks.h"

#include "game/gestures/gesture_manager.h"
#include "game/spells/spells_controller.h"

namespace app {
namespace {

nlohmann::ordered_json Point(engine::Vec2 p) { return nlohmann::ordered_json::array({p.x, p.y}); }

void WriteGesture(TraceWriter& trace, int fingers, const game::GestureData& g) {
  trace.Write("gesture", {{"fingers", fingers},
                          {"type", game::ToString(g.GestureType)},
                          {"dir", game::ToString(g.Direction)},
                          {"begin", Point(g.BeginPosition)},
                          {"end", Point(g.EndPosition)}});
}

}  // namespace

// The callbacks hold the writer by reference, so it must outlive this object.
SpellTraceHooks::SpellTraceHooks(TraceWriter& trace) {
  using game::GestureManager;
  using game::SpellsController;
  // The finger count is told by which of the two events fired, so each callback passes its own
  // constant.
  subscriptions_.push_back(GestureManager::OnOneFingerGestureEvent().Listen(
      [&trace](const game::GestureData& g) { WriteGesture(trace, 1, g); }));
  subscriptions_.push_back(GestureManager::OnTwoFingersGestureEvent().Listen(
      [&trace](const game::GestureData& g) { WriteGesture(trace, 2, g); }));
  subscriptions_.push_back(SpellsController::OnCastEvent().Listen([&trace](const game::CastReport& c) {
    // Returning here gives each report one line, either "cast_refused" or "cast".
    if (c.refused) {
      trace.Write("cast_refused", {{"collection", c.collection}});
      return;
    }
    // A report without a spell writes an empty name, so the pointer is never followed when null.
    trace.Write("cast", {{"collection", c.collection}, {"spell", c.spell ? c.spell->Key : ""}, {"rank", c.rank}});
  }));
  subscriptions_.push_back(SpellsController::OnSpellActivatedEvent().Listen([&trace](const std::string& spell, int kills) {
    trace.Write("kill_report", {{"spell", spell}, {"kills", kills}});
  }));
}

}  // namespace app
