#pragma once
// Whether the device is in a region whose law requires asking for data-privacy consent (the European
// Economic Area). Phones find out asynchronously; the local check answers from a setting, at once.
#include <functional>

namespace platform {

enum class PrivacyRegion { Inside, Outside, Undetermined };

class PrivacyRegionCheck {
 public:
  virtual ~PrivacyRegionCheck() = default;
  // `answer` is called once, on the main thread, possibly before this returns.
  virtual void CheckRegion(std::function<void(PrivacyRegion)> answer) = 0;
};

class FixedPrivacyRegion final : public PrivacyRegionCheck {
 public:
  explicit FixedPrivacyRegion(PrivacyRegion region) : region_(region) {}
  void CheckRegion(std::function<void(PrivacyRegion)> answer) override { answer(region_); }
  void SetRegion(PrivacyRegion region) { region_ = region; }

 private:
  PrivacyRegion region_;
};

}  // namespace platform
