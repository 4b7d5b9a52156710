#pragma once
// Short vibrations that confirm a touch (light impact) or an outcome (success, failure), and the
// player's switch that silences them. Desktop cannot vibrate: the local implementation logs what a
// phone would play; the recording one keeps it for tests. Nothing plays while switched off.
// Owns: the on/off switch for this session and the playing of the patterns.
// May call: the log.
// Must not: save the switch: the player's vibration setting lives in the plain preference store, and
// the game sets the switch from it.
#include <array>
#include <vector>

namespace platform {

enum class HapticPattern { LightImpact, Success, Failure };

const char* ToString(HapticPattern pattern);

class HapticsService {
 public:
  explicit HapticsService(bool enabled) : enabled_(enabled) {}
  virtual ~HapticsService() = default;

  void LightImpact() { Play(HapticPattern::LightImpact); }
  void Success() { Play(HapticPattern::Success); }
  void Failure() { Play(HapticPattern::Failure); }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

 protected:
  // Called only while enabled.
  virtual void Vibrate(HapticPattern pattern) = 0;

 private:
  void Play(HapticPattern pattern) {
    if (enabled_) Vibrate(pattern);
  }
  bool enabled_;
};

// Logs the first vibration of each pattern, saying that later ones are not logged: a battle taps
// hundreds of times, and the console is for what a tester needs to see.
class LoggedHaptics final : public HapticsService {
 public:
  using HapticsService::HapticsService;

 protected:
  void Vibrate(HapticPattern pattern) override;

 private:
  std::array<bool, 3> logged_{};
};

class RecordingHaptics final : public HapticsService {
 public:
  using HapticsService::HapticsService;
  const std::vector<HapticPattern>& Played() const { return played_; }

 protected:
  void Vibrate(HapticPattern pattern) override { played_.push_back(pattern); }

 private:
  std::vector<HapticPattern> played_;
};

}  // namespace platform
