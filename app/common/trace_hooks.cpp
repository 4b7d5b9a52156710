#include "app/common/trace_hooks.h"

#include <variant>

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "game/core/game_manager.h"
#include "game/core/game_state.h"
#include "game/services/audio_manager.h"

namespace app {
namespace {
nlohmann::ordered_json ParamToJson(const platform::AnalyticsParam& p) {
  return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, p);
}
}  // namespace

TraceHooks::TraceHooks(GameHost& host, TraceWriter& trace) {
  platform::Services& s = host.services();
  auto onWrite = [&trace](const platform::PreferenceWrite& w) {
    nlohmann::ordered_json f;
    f["store"] = std::string(w.store);
    if (w.kind == platform::PreferenceWrite::Kind::DeleteAll) {
      f["key"] = nullptr;
      f["value"] = nullptr;
      f["delete_all"] = true;
    } else {
      f["key"] = std::string(w.key);
      f["value"] = std::string(w.value);
    }
    trace.Write("save", f);
  };
  subscriptions_.push_back(s.plainPrefs->Writes().Listen(onWrite));
  subscriptions_.push_back(s.obscuredPrefs->Writes().Listen(onWrite));
  subscriptions_.push_back(s.analytics->Events().Listen([&trace](const platform::AnalyticsEvent& e) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (auto& [k, v] : e.params) params[k] = ParamToJson(v);
    trace.Write("analytics", {{"name", std::string(e.name)}, {"params", params}});
  }));
  SubscribeGameFlow(trace);
  SubscribeInterface(trace);
}

// What a tester of the screens follows: the buttons clicked, and the panels coming in and going out,
// which their animations tell by the triggers "GoIn" and "GoOut" and the events "InEvent" and
// "OutEvent" at the ends of their clips.
void TraceHooks::SubscribeInterface(TraceWriter& trace) {
  subscriptions_.push_back(engine::Button::AnyClicked().Listen(
      [&trace](const engine::Button& b) { trace.Write("ui_click", {{"path", b.gameObject().Path()}}); }));
  auto panel = [&trace](const engine::GameObject& object, std::string_view event) {
    trace.Write("panel", {{"panel", object.Path()}, {"event", std::string(event)}});
  };
  subscriptions_.push_back(engine::Animator::AnyTriggerSet().Listen([panel](const engine::Animator& a, std::string_view name) {
    if (name == "GoIn" || name == "GoOut") panel(a.gameObject(), name);
  }));
  subscriptions_.push_back(engine::Animator::AnyEventFired().Listen([panel](const engine::GameObject& o, std::string_view name) {
    if (name == "InEvent" || name == "OutEvent") panel(o, name);
  }));
}

// The game flow's class-wide notifications, which outlive every scene: the state, the stars held, the
// music asked for, and the end of a battle with its outcome as the mission manager judged it.
void TraceHooks::SubscribeGameFlow(TraceWriter& trace) {
  subscriptions_.push_back(game::GameManager::State().Changed.Listen([&trace](game::GameState state) {
    trace.Write("state", {{"state", std::string(game::ToString(state))}});
    if (state != game::GameState::GAME_OVER) return;
    const auto& isSuccess = game::GameManager::Hooks().isSuccess;
    trace.Write("game_over", {{"success", isSuccess && isSuccess()}});
  }));
  subscriptions_.push_back(game::GameManager::OnStarsChanged().Listen(
      [&trace](int stars) { trace.Write("stars", {{"stars", stars}}); }));
  subscriptions_.push_back(game::AudioManager::OnMusicChanged().Listen([&trace](game::BackGroundMusicType type) {
    trace.Write("music", {{"track", std::string(game::ToString(type))}});
  }));
}

}  // namespace app
