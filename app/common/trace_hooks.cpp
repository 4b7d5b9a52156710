#include "app/common/trace_hooks.h"

#include <variant>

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
  auto plainToken = s.plainPrefs->Writes().Subscribe(onWrite);
  auto obscuredToken = s.obscuredPrefs->Writes().Subscribe(onWrite);
  auto analyticsToken = s.analytics->Events().Subscribe([&trace](const platform::AnalyticsEvent& e) {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (auto& [k, v] : e.params) params[k] = ParamToJson(v);
    trace.Write("analytics", {{"name", std::string(e.name)}, {"params", params}});
  });
  SubscribeGameFlow(trace);
  unsubscribe_.push_back([&s, plainToken] { s.plainPrefs->Writes().Unsubscribe(plainToken); });
  unsubscribe_.push_back([&s, obscuredToken] { s.obscuredPrefs->Writes().Unsubscribe(obscuredToken); });
  unsubscribe_.push_back([&s, analyticsToken] { s.analytics->Events().Unsubscribe(analyticsToken); });
}

// The game flow's class-wide notifications, which outlive every scene: the state, the stars held, the
// music asked for, and the end of a battle with its outcome as the mission manager judged it.
void TraceHooks::SubscribeGameFlow(TraceWriter& trace) {
  auto stateToken = game::GameManager::State.Changed.Subscribe([&trace](game::GameState state) {
    trace.Write("state", {{"state", std::string(game::ToString(state))}});
    if (state != game::GameState::GAME_OVER) return;
    const auto& isSuccess = game::GameManager::Hooks.isSuccess;
    trace.Write("game_over", {{"success", isSuccess && isSuccess()}});
  });
  auto starsToken = game::GameManager::OnStarsChanged.Subscribe(
      [&trace](int stars) { trace.Write("stars", {{"stars", stars}}); });
  auto musicToken = game::AudioManager::OnMusicChanged.Subscribe([&trace](game::BackGroundMusicType type) {
    trace.Write("music", {{"track", std::string(game::ToString(type))}});
  });
  unsubscribe_.push_back([stateToken] { game::GameManager::State.Changed.Unsubscribe(stateToken); });
  unsubscribe_.push_back([starsToken] { game::GameManager::OnStarsChanged.Unsubscribe(starsToken); });
  unsubscribe_.push_back([musicToken] { game::AudioManager::OnMusicChanged.Unsubscribe(musicToken); });
}

TraceHooks::~TraceHooks() {
  for (auto& u : unsubscribe_) u();
}

}  // namespace app
