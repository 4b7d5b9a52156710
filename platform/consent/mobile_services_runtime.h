#pragma once
// The mobile-services runtime that the ad, game-services and consent facilities sit on. Consent given
// after it has started takes effect at the next launch, which is why the game asks whether it has.
// Locally there is nothing to start: the runtime records that it was asked to.
namespace platform {

class MobileServicesRuntime {
 public:
  virtual ~MobileServicesRuntime() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
};

class LocalMobileServicesRuntime final : public MobileServicesRuntime {
 public:
  explicit LocalMobileServicesRuntime(bool initialized = false) : initialized_(initialized) {}
  bool IsInitialized() const override { return initialized_; }
  void Initialize() override;

 private:
  bool initialized_;
};

}  // namespace platform
