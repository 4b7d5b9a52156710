/*
 * Reads a folder of controller files into a map by name and answers lookups from it. Loading
 * builds a separate map and puts it in place only after the last file is read, then makes this
 * library the current one. The current library is a plain pointer that does not own it, which the
 * destructor therefore clears.
 */
#include "engine/animation/animator_controller_library.h"

#include "engine/core/context.h"

#include <algorithm>
#include <system_error>

#include "engine/animation/animator_controller_reader.h"
#include "engine/core/content_error.h"
#include "engine/core/content_library.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
AnimatorControllerLibrary*& CurrentLibrary() {
  static InContext<AnimatorControllerLibrary*> library{nullptr};
  return library();
}
}  // namespace

AnimatorControllerLibrary::AnimatorControllerLibrary(const AnimatedPropertyRegistry& properties) : properties_(properties) {}

AnimatorControllerLibrary::~AnimatorControllerLibrary() {
  // Another library may have become current since; it stays so.
  if (CurrentLibrary() == this) CurrentLibrary() = nullptr;
}

AnimatorControllerLibrary* AnimatorControllerLibrary::Current() { return CurrentLibrary(); }
void AnimatorControllerLibrary::MakeCurrent() { CurrentLibrary() = this; }

void AnimatorControllerLibrary::LoadFolder(const fs::path& folder) {
  if (!fs::is_directory(folder)) throw ContentError(folder.generic_string() + ": no such animation folder");
  std::vector<fs::path> files;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(folder, error); !error && it != fs::recursive_directory_iterator();
       it.increment(error))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  // A listing error also ends the loop, so it is checked here, before a partial list can pass for
  // the whole folder.
  if (error) throw ContentError(folder.generic_string() + ": cannot list the animation folder: " + error.message());
  // Directory order is unspecified; sorting makes the file named in an error the same on each run.
  std::sort(files.begin(), files.end());

  // Messages name files from the folder's parent ("animation/Guard.json"), as a designer sees them and
  // as ReadJson names them.
  const fs::path dir = folder.has_filename() ? folder : folder.parent_path();
  // For "content/animation/" the empty last part is dropped first, giving the base "content" and
  // the shown name "animation/Guard.json". A bare "animation" has an empty base, and its paths are
  // shown as they are.
  const fs::path base = dir.parent_path();
  std::map<std::string, Entry, std::less<>> loaded;
  for (const fs::path& file : files) {
    const std::string shown = base.empty() ? file.generic_string() : file.lexically_relative(base).generic_string();
    const std::string name = file.stem().string();
    // The folder is no part of the name, so Guard.json and characters/Guard.json clash.
    if (auto it = loaded.find(name); it != loaded.end())
      throw ContentError(shown, "", "", "controller \"" + name + "\" is already defined by " + it->second.file);
    const nlohmann::json document = ContentLibrary::ReadJson(file, dir);
    loaded.emplace(name, Entry{ReadAnimatorController(document, name, shown, properties_), shown});
  }
  // Replaces what an earlier load held; animators still playing those controllers keep them alive
  // through their handles.
  controllers_ = std::move(loaded);
  MakeCurrent();
}

AnimatorControllerHandle AnimatorControllerLibrary::Find(std::string_view name) const {
  auto it = controllers_.find(name);
  return it == controllers_.end() ? nullptr : it->second.controller;
}

std::vector<std::string> AnimatorControllerLibrary::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : controllers_) names.push_back(name);
  return names;
}

}  // namespace engine
