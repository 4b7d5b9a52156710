#pragma once
// The authored content of the game, read from one folder (content/):
//   scenes/scenes.json             {"scenes": ["Launch", "Game"]}: the scene list; a scene's index is its place
//   scenes/<Name>.json             {"objects": [object, ...]}
//   templates/**/<Name>.json       one object: a template, instantiated by name ("template:Name")
//   assets/<Folder>/**/<name>.json {"type": "RegisteredAssetType", field: value, ...}
// An object is {"name", "tag", "layer", "active", "position", "rotation" (Euler degrees), "scale",
// "components": [{"type": "RegisteredComponent", field: value, ...}], "children": [object, ...]}.
// A scene object may instead be {"template": "Name", ...}: a copy of the template, renamed, placed, with
// its components' fields overridden by the entries of "components" (matched by type) and extra children.
// References are texts: "Path/To/Object" in the same file (in a template, relative to its root; "." is
// the root), "template:Name", "asset:Folder/Name".
// Loading stops at the first fault with a ContentError naming the file, the object path and the field.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/data_asset.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

class ContentLibrary : public SceneSource {
 public:
  ContentLibrary();
  ~ContentLibrary() override;

  // The library data assets are loaded from by folder: the current context's most recently loaded
  // one, unless another is made current.
  static ContentLibrary* Current();
  void MakeCurrent();

  // Reads the scene list, every data asset and every template. Throws ContentError.
  void Load(const std::filesystem::path& root);
  const std::filesystem::path& Root() const { return root_; }

  const GameObject* Template(const std::string& name) const;
  DataAsset* Asset(const std::string& folder, const std::string& name) const;
  const std::vector<DataAsset*>& AssetsIn(const std::string& folder) const;
  template <typename T>
  void LoadAll(const std::string& folder, std::vector<T*>& out) const {
    out.clear();
    for (DataAsset* a : AssetsIn(folder))
      if (auto* t = dynamic_cast<T*>(a)) out.push_back(t);
  }

  // Builds every scene into a scratch world and discards it, so that a fault in any scene is found at
  // start-up rather than when the player first reaches it. Throws ContentError.
  void ValidateScenes();

  // The scene list, in build order (index 0 first).
  const std::vector<std::string>& SceneNames() const { return scenes_; }

  // SceneSource
  int SceneIndex(const std::string& name) const override;
  std::string SceneName(int index) const override;
  std::unique_ptr<SceneBuilder> BeginScene(const std::string& name) override;

  // Reads a JSON file strictly (json_reader.h), naming it from the content folder's own name down;
  // throws ContentError.
  static nlohmann::json ReadJson(const std::filesystem::path& file, const std::filesystem::path& root);

 private:
  // Each builds its files and returns what resolves their references. Assets and templates may refer
  // to each other either way, so those run only once both are built.
  std::vector<std::function<void()>> LoadAssets();
  std::vector<std::function<void()>> LoadTemplates();

  std::filesystem::path root_;
  std::vector<std::string> scenes_;
  std::map<std::string, std::unique_ptr<GameObject>> templates_;
  std::vector<std::unique_ptr<GameObject>> templateParts_;  // template children, owned here
  std::map<std::string, std::vector<std::unique_ptr<DataAsset>>> assets_;
  std::map<std::string, std::vector<DataAsset*>> assetViews_;
};

}  // namespace engine
