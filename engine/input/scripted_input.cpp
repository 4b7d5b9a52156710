#include "engine/input/scripted_input.h"

#include <algorithm>
#include <variant>

#include "engine/core/log.h"

namespace engine {
namespace {
// A line is due in the frame whose clock reaches its time; the clock sums float frame steps, so it
// may fall a hair short of a time it is meant to hit exactly.
constexpr double kClockSlack = 1e-6;
// Gesture fingers get identities above any a script may give its raw touches (0 to 2^31 - 1).
constexpr int64_t kFirstGestureContactId = int64_t{1} << 32;
}  // namespace

ScriptedInput::ScriptedInput(InputScript script) : script_(std::move(script)), nextGestureId_(kFirstGestureContactId) {
  // Enough room for everything the script could hold at once, so playing it never allocates.
  size_t touches = 0, gestures = 0;
  for (const ScriptLine& l : script_.lines) {
    touches += std::holds_alternative<ScriptTouch>(l.content) ? 1 : 0;
    gestures += std::holds_alternative<ScriptGesture>(l.content) ? 1 : 0;
  }
  held_.reserve(touches);
  lifting_.reserve(touches);
  gestures_.reserve(gestures);
}

void ScriptedInput::Poll(const Time& time, RawInputFrame& frame) {
  const double now = time.unscaledTime;
  ++polls_;
  lifting_.clear();
  while (next_ < script_.lines.size() && script_.lines[next_].t <= now + kClockSlack) Start(script_.lines[next_++], frame);

  for (const HeldTouch& h : held_) Add(frame, {h.id, h.position, true});
  for (const RawContact& c : lifting_) Add(frame, c);
  size_t kept = 0;
  for (Performance& p : gestures_)
    if (Perform(p, now, frame)) gestures_[kept++] = p;
  gestures_.resize(kept);
}

void ScriptedInput::Start(const ScriptLine& line, RawInputFrame& frame) {
  if (const auto* touch = std::get_if<ScriptTouch>(&line.content)) {
    auto held = std::find_if(held_.begin(), held_.end(), [&](const HeldTouch& h) { return h.id == touch->id; });
    switch (touch->phase) {
      case TouchPhase::Began: held_.push_back({touch->id, touch->position}); break;
      case TouchPhase::Moved: held->position = touch->position; break;
      case TouchPhase::Stationary: break;
      case TouchPhase::Ended:
        lifting_.push_back({touch->id, touch->hasPosition ? touch->position : held->position, false});
        held_.erase(held);
        break;
      case TouchPhase::Canceled:
        // The device takes every touch away at once, the script's gestures too.
        frame.cancelTouches = true;
        held_.clear();
        lifting_.clear();
        gestures_.clear();
        break;
    }
  } else if (const auto* gesture = std::get_if<ScriptGesture>(&line.content)) {
    const int64_t still = gesture->fingers == 2 ? nextGestureId_++ : -1;
    const int64_t moving = nextGestureId_++;
    gestures_.push_back({gesture, line.t, polls_, moving, still, false});
  } else {
    std::get<ScriptAction>(line.content)();
  }
}

bool ScriptedInput::Perform(Performance& p, double now, RawInputFrame& frame) const {
  const ScriptGesture& g = *p.gesture;
  const bool hasStill = p.stillId >= 0;
  if (p.movingLifted) {
    // The held finger lifts one frame after the moving one, as a hand does.
    Add(frame, {p.stillId, g.stillAt, false});
    return false;
  }
  if (hasStill) Add(frame, {p.stillId, g.stillAt, true});
  if (polls_ == p.firstPoll) {
    Add(frame, {p.movingId, g.from, true});
    return true;
  }
  if (now + kClockSlack >= p.start + g.duration) {
    Add(frame, {p.movingId, g.to, false});
    p.movingLifted = true;
    return hasStill;
  }
  const float along = static_cast<float>((now - p.start) / g.duration);
  Add(frame, {p.movingId, g.from + (g.to - g.from) * std::clamp(along, 0.0f, 1.0f), true});
  return true;
}

void ScriptedInput::Add(RawInputFrame& frame, const RawContact& contact) const {
  if (frame.AddContact(contact) || warnedTooMany_) return;
  LogWarning("input script: more than {} contacts at once; the rest are left out", RawInputFrame::kMaxContacts);
  warnedTooMany_ = true;
}

}  // namespace engine
