#pragma once
// Turns successive frames of raw contacts into touches with phases, small finger ids and tap counts,
// and the mouse buttons into down / held / up. One tracker per input stream; Update once a frame.
#include <array>
#include <cstdint>

#include "engine/input/input.h"
#include "engine/input/raw_input.h"

namespace engine {

struct TapSettings {
  // A touch that begins within `seconds` (real time) of the last touch's end and within `pixels`
  // (reference pixels) of where it ended continues its tap count.
  double seconds = 0.3;
  float pixels = 60.0f;
};

class InputTracker {
 public:
  explicit InputTracker(TapSettings taps = {}) : taps_(taps) {}

  // Builds `out` for the frame of `raw`, at `now` real seconds since start-up.
  void Update(const RawInputFrame& raw, double now, Input& out);

 private:
  struct Tracked {
    int64_t rawId = 0;
    double lastSeen = 0;     // real seconds
    bool liftOwed = false;   // began and lifted within one raw frame: Ended next frame
    Vec2 liftPosition;
  };
  struct LastTap {
    bool valid = false;
    double endedAt = 0;
    Vec2 position;
    int count = 0;
  };

  void DropFinished(Input& out);
  void CancelAll(const RawInputFrame& raw, double now, Input& out);
  void Follow(const RawInputFrame& raw, double now, Input& out);
  void Begin(const RawContact& contact, double now, Input& out);
  void ForgetIgnored(const RawInputFrame& raw, bool lifting);
  bool IsIgnored(int64_t rawId) const;
  void Ignore(int64_t rawId);
  int FreeFingerId(const Input& out) const;
  static const RawContact* FindContact(const RawInputFrame& raw, int64_t id);

  TapSettings taps_;
  std::array<Tracked, Input::kMaxTouches> tracked_{};  // parallel to the Input's touches
  // Contacts to leave alone until they lift: cancelled ones, and those beyond the touch capacity.
  std::array<int64_t, RawInputFrame::kMaxContacts> ignored_{};
  bool warnedBeyondCapacity_ = false;
  int ignoredCount_ = 0;
  LastTap lastTap_;
  uint8_t mouseHeld_ = 0;
};

}  // namespace engine
