#pragma once
// The application as the game sees it: its version (from the build), package identifier, platform,
// quitting and whether the internet can be reached. The local implementation takes reachability from
// a setting (the simulator's "--offline"), and records a quit for the frame loop to act on.
// This folder also holds the device (screen sleep, UTC now), the clock, links and the save folder.
// Owns: what the program knows of itself and its machine.
// May call: the operating system (the link opener's process, the environment for the save folder).
// Must not: end the program itself (the frame loop does, after the frame), nor read the wall clock
// anywhere but SystemClock.
#include <string>
#include <string_view>

namespace platform {

enum class RuntimePlatform { Android, IPhone, Desktop, Web };

enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Application {
 public:
  virtual ~Application() = default;
  virtual std::string_view Version() const = 0;
  virtual std::string_view PackageIdentifier() const = 0;
  virtual RuntimePlatform Platform() const = 0;
  virtual NetworkReachability InternetReachability() const = 0;
  // Asks the frame loop to end the program after the current frame.
  virtual void Quit() = 0;
  // Whether Quit was asked for: the frame loop ends after the frame (a page cannot close itself and
  // keeps running).
  virtual bool QuitRequested() const = 0;
};

class LocalApplication final : public Application {
 public:
  LocalApplication(std::string packageIdentifier, bool offline);

  std::string_view Version() const override;
  std::string_view PackageIdentifier() const override { return packageIdentifier_; }
  RuntimePlatform Platform() const override;
  NetworkReachability InternetReachability() const override { return reachability_; }
  void Quit() override;

  bool QuitRequested() const override { return quitRequested_; }
  // Connection lost or found during a run (tests, and a later network watcher).
  void SetInternetReachability(NetworkReachability reachability) { reachability_ = reachability; }

 private:
  std::string packageIdentifier_;
  NetworkReachability reachability_;
  bool quitRequested_ = false;
};

}  // namespace platform
