#include "app/common/ui_script_lines.h"

#include <fmt/format.h>

#include "engine/core/quoted_start.h"
#include "engine/ui/ui_probe.h"

namespace app {

void UiScriptTaps::AddLineKind(engine::InputScriptParser& parser) {
  parser.AddLineKind("ui", [this](const engine::JsonReader& line) -> engine::ScriptAction {
    line.OnlyKeys({"t", "ui", "path"});
    line.Required("ui").Choice({"tap"});
    std::string path = line.Required("path", "the element's path, such as \"Canvas/Panel/Button\"").Text();
    const double t = line.Required("t").Number();
    const size_t index = lines_.size();
    lines_.push_back({t, path});
    return [this, index] {
      lines_[index].played = true;
      Request(lines_[index].t, lines_[index].path);
    };
  });
}

std::string UiScriptTaps::Unplayed(double endedAt) const {
  for (const Line& line : lines_)
    if (!line.played)
      return fmt::format("--input: the tap of \"{}\" at t={} comes after the run ended at t={:.3f}; it was not played",
                         engine::QuotedStart(line.path), line.t, endedAt);
  return {};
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
