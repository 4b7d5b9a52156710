#include "app/common/ui_script_lines.h"

#include <fmt/format.h>

#include "engine/ui/ui_probe.h"

namespace app {

void UiScriptTaps::AddLineKind(engine::InputScriptParser& parser) {
  parser.AddLineKind("ui", [this](const engine::JsonReader& line) -> engine::ScriptAction {
    line.OnlyKeys({"t", "ui", "path"});
    line.Required("ui").Choice({"tap"});
    std::string path = line.Required("path", "the element's path, such as \"Canvas/Panel/Button\"").Text();
    const double t = line.Required("t").Number();
    return [this, t, path = std::move(path)] { Request(t, path); };
  });
}

void UiScriptTaps::Request(double t, const std::string& path) {
  if (host_.Refusal()) return;
  const engine::TapCheck check = engine::UiProbe::CheckTap(host_.world(), path);
  if (!check.ok) {
    host_.Refuse(fmt::format("--input: the tap at t={} cannot be made: {}", t, check.reason));
    return;
  }
  due_.push_back({nextId_++, check.at});
}

void UiScriptTaps::AddFingers(engine::RawInputFrame& frame) {
  // A finger listed for one frame and then no longer is a touch that began and ended there, so the
  // fingers of the frame before simply go; the taps due now go down.
  for (const Tap& tap : due_) frame.AddContact({tap.id, tap.at, true});
  due_.clear();
}

}  // namespace app
