#pragma once
// The game's animation controllers by name: every *.json file under the content folder's animation/
// (subfolders included), each named after its file without the extension ("Guard" for
// animation/characters/Guard.json). Names are unique across the folder. Loaded once at start-up, after
// every library has added its animated properties; lookups are cheap and allocate nothing.
//
// Animators refer to controllers by name in content, resolved through the current library when the
// content loads (see animator_controller_field.h), so the library must be loaded before the scenes and
// templates that use it. Animators share the controllers they play: a controller lives as long as the
// library or the last animator playing it.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/animator_controller.h"

namespace engine {

class AnimatorControllerLibrary {
 public:
  explicit AnimatorControllerLibrary(const AnimatedPropertyRegistry& properties = AnimatedPropertyRegistry::Global());
  ~AnimatorControllerLibrary();
  AnimatorControllerLibrary(const AnimatorControllerLibrary&) = delete;
  AnimatorControllerLibrary& operator=(const AnimatorControllerLibrary&) = delete;

  // The library content resolves controller names through: the most recently loaded one.
  static AnimatorControllerLibrary* Current();
  void MakeCurrent();

  // Reads every controller file below the folder and makes this library current. Throws ContentError
  // for a missing folder, a bad file or a name used twice; nothing is kept from a folder that fails.
  void LoadFolder(const std::filesystem::path& folder);

  // The controller of that name, or null.
  AnimatorControllerHandle Find(std::string_view name) const;
  std::vector<std::string> Names() const;  // sorted

 private:
  struct Entry {
    AnimatorControllerHandle controller;
    std::string file;
  };
  const AnimatedPropertyRegistry& properties_;
  std::map<std::string, Entry, std::less<>> controllers_;
};

}  // namespace engine
