#pragma once
// A save folder of one run only: made fresh under the system's temporary folder and removed with all
// it holds when the object goes. The simulator uses one when no --save-dir is given, and so does a
// window run that only measures or takes a screenshot, so neither ever touches the player's own
// saved state.
#include <filesystem>
#include <string>

namespace app {

class TemporarySaveFolder {
 public:
  TemporarySaveFolder() = default;
  ~TemporarySaveFolder();
  TemporarySaveFolder(const TemporarySaveFolder&) = delete;
  TemporarySaveFolder& operator=(const TemporarySaveFolder&) = delete;

  // False with `error` if no folder could be made.
  bool Create(std::string& error);
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace app
