#include "app/common/recorded_game_lines.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/json_reader.h"
#include "engine/core/quoted_start.h"
#include "engine/core/time.h"

namespace app {
namespace {

void OnlyKeys(const nlohmann::json& line, std::initializer_list<const char*> allowed, const char* where) {
  for (auto& [key, value] : line.items()) {
    bool ok = false;
    for (const char* a : allowed) ok = ok || key == a;
    if (!ok) throw engine::InputLineError("unknown key \"" + engine::QuotedStart(key, 60) + "\" in " + where);
  }
}

constexpr const char* kFocusTexts[] = {"", "lost", "gained", "lost, gained"};
constexpr float kLongestFrame = engine::Time{}.maximumDeltaTime;
// What a recorder's rounding of its times may leave between a line's time and the steps' sum.
constexpr double kTimeSlack = 1e-3;

}  // namespace

const char* FocusText(const RecordedStep& step) {
  // Lost counts 1 and gained 2, so both give index 3, "lost, gained"; the order of kFocusTexts
  // depends on this.
  return kFocusTexts[(step.focusLost ? 1 : 0) + (step.focusGained ? 2 : 0)];
}

void RecordedGameLines::AddLineKinds(engine::InputScriptParser& parser) {
  parser.AddLineKind("step", [this](const nlohmann::json& line) -> engine::ScriptAction {
    OnlyKeys(line, {"t", "step", "focus"}, "a step line");
    const nlohmann::json& step = line.at("step");
    const double seconds = step.is_number() ? step.get<double>() : 0.0;
    // No frame the game plays is longer than the engine's longest, nor is 0 as the float it steps by.
    if (!(seconds > 0) || seconds > kLongestFrame || !(static_cast<float>(seconds) > 0))
      throw engine::InputLineError(fmt::format("step: expected the frame's seconds, above 0 and at most {:g}, got {}",
                                               static_cast<double>(kLongestFrame), engine::Excerpt(step.dump())));
    // A recorder writes each frame at the time the frames before it add up to.
    const double t = line.at("t").get<double>();
    if (std::abs(t - stepsSum_) > kTimeSlack)
      throw engine::InputLineError(fmt::format("t: {} is not the sum of the steps before it, {:.6f}", t, stepsSum_));
    RecordedStep recorded{static_cast<float>(seconds)};
    stepsSum_ += recorded.seconds;
    if (auto focus = line.find("focus"); focus != line.end()) {
      if (*focus == "lost" || *focus == "lost, gained") recorded.focusLost = true;
      if (*focus == "gained" || *focus == "lost, gained") recorded.focusGained = true;
      if (!recorded.focusLost && !recorded.focusGained)
        throw engine::InputLineError("focus: expected \"lost\", \"gained\" or \"lost, gained\", got " + focus->dump());
    }
    steps_.push_back(recorded);
    return [] {};  // the run's loop plays the steps; at its time the line has nothing left to do
  });
  parser.AddLineKind("key", [this](const nlohmann::json& line) -> engine::ScriptAction {
    OnlyKeys(line, {"t", "key"}, "a key line");
    const nlohmann::json& key = line.at("key");
    if (key == "back") return [this] { backKey_ = true; };
    if (key == "any") return [this] { anyKey_ = true; };
    throw engine::InputLineError("key: expected \"back\" or \"any\", got " + key.dump());
  });
}

void RecordedGameLines::PressDueKeys(engine::RawInputFrame& frame) {
  // Keys already down in the frame stay down. Clearing the flags afterwards makes a press last one
  // frame.
  frame.anyKeyDown = frame.anyKeyDown || anyKey_;
  frame.backKeyDown = frame.backKeyDown || backKey_;
  anyKey_ = backKey_ = false;
}

}  // namespace app
