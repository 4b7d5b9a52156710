#include "app/common/trace_hooks.h"

#include <variant>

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
  unsubscribe_.push_back([&s, plainToken] { s.plainPrefs->Writes().Unsubscribe(plainToken); });
  unsubscribe_.push_back([&s, obscuredToken] { s.obscuredPrefs->Writes().Unsubscribe(obscuredToken); });
  unsubscribe_.push_back([&s, analyticsToken] { s.analytics->Events().Unsubscribe(analyticsToken); });
}

TraceHooks::~TraceHooks() {
  for (auto& u : unsubscribe_) u();
}

}  // namespace app
