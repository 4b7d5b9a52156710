#include "engine/input/input_tracker.h"

#include "engine/core/log.h"

#include <algorithm>

namespace engine {

void InputTracker::Update(const RawInputFrame& raw, double now, Input& out) {
  DropFinished(out);
  ForgetIgnored(raw, /*lifting=*/false);  // those gone from the list, leaving room for this frame's
  if (raw.cancelTouches) CancelAll(raw, now, out);
  else Follow(raw, now, out);
  // Only now: an ignored finger that lifts this frame must not be taken for a new tap.
  ForgetIgnored(raw, /*lifting=*/true);

  constexpr uint8_t kAllButtons = (1u << kMouseButtonCount) - 1u;
  const uint8_t held = raw.mouseButtons & kAllButtons;
  out.mousePresent_ = raw.mousePresent;
  out.mousePosition_ = raw.mousePosition;
  out.mouseHeld_ = held;
  out.mouseDown_ = static_cast<uint8_t>(held & ~mouseHeld_);
  out.mouseUp_ = static_cast<uint8_t>(~held & mouseHeld_ & kAllButtons);
  mouseHeld_ = held;
  out.anyKeyDown_ = raw.anyKeyDown;
  out.backKeyDown_ = raw.backKeyDown;
}

// Ended and cancelled touches are shown for one frame, then leave; the others close up behind them.
void InputTracker::DropFinished(Input& out) {
  int kept = 0;
  for (int i = 0; i < out.touchCount_; ++i) {
    const TouchPhase phase = out.touches_[static_cast<size_t>(i)].phase;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) continue;
    out.touches_[static_cast<size_t>(kept)] = out.touches_[static_cast<size_t>(i)];
    tracked_[static_cast<size_t>(kept)] = tracked_[static_cast<size_t>(i)];
    ++kept;
  }
  out.touchCount_ = kept;
}

void InputTracker::CancelAll(const RawInputFrame& raw, double now, Input& out) {
  for (int i = 0; i < out.touchCount_; ++i) {
    Touch& t = out.touches_[static_cast<size_t>(i)];
    Tracked& k = tracked_[static_cast<size_t>(i)];
    t.phase = TouchPhase::Canceled;
    t.deltaPosition = {};
    t.deltaTime = static_cast<float>(now - k.lastSeen);
    k.lastSeen = now;
  }
  // Fingers still on the glass when the device gave up on them must not come back as new touches.
  for (const RawContact& c : raw.Contacts())
    if (c.down) Ignore(c.id);
}

void InputTracker::Follow(const RawInputFrame& raw, double now, Input& out) {
  const int following = out.touchCount_;
  for (int i = 0; i < following; ++i) {
    Touch& t = out.touches_[static_cast<size_t>(i)];
    Tracked& k = tracked_[static_cast<size_t>(i)];
    t.deltaTime = static_cast<float>(now - k.lastSeen);
    k.lastSeen = now;
    const RawContact* c = FindContact(raw, k.rawId);
    Vec2 to = t.position;
    if (k.liftOwed) {
      t.phase = TouchPhase::Ended;
      to = k.liftPosition;
    } else if (!c) {
      t.phase = TouchPhase::Ended;  // gone from the list: lifted where it last was
    } else {
      to = c->position;
      t.phase = !c->down ? TouchPhase::Ended : (to == t.position ? TouchPhase::Stationary : TouchPhase::Moved);
    }
    t.deltaPosition = to - t.position;
    t.position = to;
    if (t.phase == TouchPhase::Ended) lastTap_ = {true, now, t.position, t.tapCount};
  }
  for (const RawContact& c : raw.Contacts()) {
    bool known = false;
    for (int i = 0; i < following && !known; ++i) known = tracked_[static_cast<size_t>(i)].rawId == c.id;
    if (known || IsIgnored(c.id)) continue;
    if (out.touchCount_ == Input::kMaxTouches) {
      if (!c.down) continue;
      Ignore(c.id);  // one finger too many: it stays out until it lifts
      // Said once: a hand on the screen would otherwise say it every frame.
      if (!warnedBeyondCapacity_)
        LogWarning("input: more than {} fingers at once, as no phone reports; the others are ignored until they lift",
                   Input::kMaxTouches);
      warnedBeyondCapacity_ = true;
      continue;
    }
    Begin(c, now, out);
  }
}

void InputTracker::Begin(const RawContact& c, double now, Input& out) {
  Touch t;
  t.fingerId = FreeFingerId(out);
  t.phase = TouchPhase::Began;
  t.position = c.downPosition.value_or(c.position);
  const bool continuesTaps = lastTap_.valid && now - lastTap_.endedAt <= taps_.seconds &&
                             (t.position - lastTap_.position).Length() <= taps_.pixels;
  t.tapCount = continuesTaps ? lastTap_.count + 1 : 1;
  const auto slot = static_cast<size_t>(out.touchCount_++);
  out.touches_[slot] = t;
  // A contact that came and went between two frames still shows: Began now, Ended next frame.
  tracked_[slot] = {c.id, now, !c.down, c.position};
}

int InputTracker::FreeFingerId(const Input& out) const {
  for (int id = 0;; ++id) {
    bool taken = false;
    for (int i = 0; i < out.touchCount_ && !taken; ++i) taken = out.touches_[static_cast<size_t>(i)].fingerId == id;
    if (!taken) return id;
  }
}

const RawContact* InputTracker::FindContact(const RawInputFrame& raw, int64_t id) {
  for (const RawContact& c : raw.Contacts())
    if (c.id == id) return &c;
  return nullptr;
}

// An ignored contact is forgotten once it is no longer listed, or (`lifting`) once it lifts.
void InputTracker::ForgetIgnored(const RawInputFrame& raw, bool lifting) {
  int kept = 0;
  for (int i = 0; i < ignoredCount_; ++i) {
    const RawContact* c = FindContact(raw, ignored_[static_cast<size_t>(i)]);
    if (c && (c->down || !lifting)) ignored_[static_cast<size_t>(kept++)] = ignored_[static_cast<size_t>(i)];
  }
  ignoredCount_ = kept;
}

bool InputTracker::IsIgnored(int64_t rawId) const {
  return std::find(ignored_.begin(), ignored_.begin() + ignoredCount_, rawId) != ignored_.begin() + ignoredCount_;
}

void InputTracker::Ignore(int64_t rawId) {
  if (IsIgnored(rawId) || ignoredCount_ == static_cast<int>(ignored_.size())) return;
  ignored_[static_cast<size_t>(ignoredCount_++)] = rawId;
}

}  // namespace engine
