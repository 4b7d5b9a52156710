/*
 * Reads a content folder of JSON and turns it into shared assets, shared templates and scenes
 * built into a world. Load takes the scene list, then assets, then templates; scene files are
 * parsed later, when BeginScene is called. Each asset file, template file and scene gets its own
 * FileBuilder, which fills fields at once but puts references and whole-component checks off as
 * fixups, run once everything they may name exists. The builder tracks the path of the object it
 * is working on, and error messages and fixups take their object name from it. Faults surface as
 * ContentError.
 */
#include "engine/core/content_library.h"

#include "engine/core/context.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>


#include "engine/core/component.h"
#include "engine/core/content_error.h"
#include "engine/core/field_codecs.h"
#include "engine/core/json_reader.h"
#include "engine/core/load_context.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {
// How far an authored scale may reach, either way of 0.
constexpr float kMaxScale = 1e4f;

// Returns a reference, so callers both read and assign the current library through it.
ContentLibrary*& CurrentLibrary() {
  static InContext<ContentLibrary*> library{nullptr};
  return library();
}

// Paths in messages start with the content folder's own name: for root "/game/content", the file
// "/game/content/scenes/Game.json" reads "content/scenes/Game.json". If no relative path can be
// formed, the path is used as it was given.
std::string Relative(const fs::path& file, const fs::path& root) {
  std::error_code ec;
  fs::path rel = fs::relative(file, root.parent_path(), ec);
  return (ec || rel.empty() ? file : rel).generic_string();
}

std::vector<fs::path> JsonFilesUnder(const fs::path& dir) {
  std::vector<fs::path> files;
  // A folder that does not exist counts as empty, so content without assets or templates still
  // loads.
  if (!fs::is_directory(dir)) return files;
  for (auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file() && e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());  // the same order on every machine
  return files;
}

// Builds objects of one file (a scene, a template or an asset) and resolves its references.
class FileBuilder : public LoadContext {
 public:
  // A null world means the file is a template or an asset: new objects then go to templateStorage,
  // and "template" entries are refused.
  FileBuilder(const ContentLibrary& library, std::string file, World* world)
      : library_(library), file_(std::move(file)), world_(world) {}

  // Scenes: the file's root objects, for paths. Templates: the root paths are relative to.
  std::vector<GameObject*> roots;
  // Set only after Build has returned the root, and needed before RunFixups: once it is set,
  // ResolveReference reads plain paths as relative to this object.
  GameObject* templateRoot = nullptr;
  // Must be set before Build when there is no world, because NewObject stores every object there.
  std::vector<std::unique_ptr<GameObject>>* templateStorage = nullptr;

  // Builds one object and, by recursion, its children. Values go on top of whatever the object
  // already has, so a template copy keeps everything the entry leaves out.
  GameObject& Build(const json& entry, Transform* parent, const std::string& parentPath) {
    // The name is read leniently before any check, so that even a fault in a malformed entry can
    // be reported under the best path known.
    std::string name = entry.is_object() && entry.contains("name") && entry["name"].is_string()
                           ? entry["name"].get<std::string>()
                           : std::string();
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    object_ = path.empty() ? "<unnamed>" : path;
    if (!entry.is_object()) Fail("", "expected an object, got " + JsonKind(entry));
    static const char* kKeys[] = {"name", "tag", "layer", "active", "position", "rotation",
                                  "scale", "components", "children", "template"};
    // A misspelt key such as "postion" stops the load here instead of being ignored.
    for (const auto& item : entry.items())
      if (std::find(std::begin(kKeys), std::end(kKeys), item.key()) == std::end(kKeys)) Fail(item.key(), "unknown object entry");

    GameObject* made = nullptr;
    if (entry.contains("template")) {
      if (!world_) Fail("template", "templates are copied into scenes only, not into other templates");
      if (!entry["template"].is_string()) Fail("template", "expected a template name");
      const GameObject* t = library_.Template(entry["template"].get<std::string>());
      if (!t) Fail("template", "no template named \"" + entry["template"].get<std::string>() + "\"");
      made = &world_->CloneDormant(*t);
      // Without a name of its own the copy keeps the template's, so the path has to be worked out
      // again: under "Castle", a copy named "Guard" turns "Castle/" into "Castle/Guard" for later
      // messages and child paths.
      if (name.empty()) {
        path = parentPath.empty() ? made->name : parentPath + "/" + made->name;
        object_ = path;
      }
    } else {
      if (name.empty()) Fail("name", "every object needs a name");
      made = NewObject(name);
    }
    GameObject& o = *made;
    if (!name.empty()) o.name = name;
    if (parent) o.transform().SetParent(parent, false);
    else if (world_) roots.push_back(&o);
    if (entry.contains("tag")) o.tag = Get<std::string>(entry, "tag");
    if (entry.contains("layer")) {
      int layer = Get<int>(entry, "layer");
      if (layer < 0 || layer > 31) Fail("layer", "expected a layer from 0 to 31");
      o.layer = layer;
    }
    if (entry.contains("active")) o.SetActive(Get<bool>(entry, "active"));
    LoadValue(entry, "position", o.transform().localPosition);
    LoadValue(entry, "rotation", o.transform().localRotation);
    LoadValue(entry, "scale", o.transform().localScale);
    if (entry.contains("scale")) {
      // 0 is allowed: an element hidden at scale 0 grows in by its animation. A huge scale is a slip.
      const Vec3 s = o.transform().localScale;
      // Written as a negated comparison so that NaN is refused too. -10000 passes, 10001 does not.
      for (float c : {s.x, s.y, s.z})
        if (!(std::fabs(c) <= kMaxScale))
          Fail("scale", fmt::format("expected each part from -{} to {}, got {}", kMaxScale, kMaxScale, Excerpt(entry["scale"].dump())));
    }
    if (entry.contains("components")) {
      const json& comps = entry["components"];
      if (!comps.is_array()) Fail("components", "expected a list");
      // Positions in this list match those in "components": an entry without a usable type makes
      // LoadComponent fail, so none is ever skipped. With types A, B, A, the third entry is
      // reported as components[2], a second of components[0].
      std::vector<std::string> types;
      for (size_t i = 0; i < comps.size(); ++i) {
        // Two entries of one type would load into one component, the second silently overriding.
        if (comps[i].is_object() && comps[i].contains("type") && comps[i]["type"].is_string()) {
          const std::string type = comps[i]["type"].get<std::string>();
          auto same = std::find(types.begin(), types.end(), type);
          if (same != types.end())
            Fail(fmt::format("components[{}]", i), fmt::format("a second \"{}\" (components[{}] is one): an object has "
                                                                "one component of each type", Excerpt(type), same - types.begin()));
          types.push_back(type);
        }
        LoadComponent(o, comps[i], i);
      }
    }
    if (entry.contains("children")) {
      const json& children = entry["children"];
      if (!children.is_array()) Fail("children", "expected a list");
      for (const json& c : children) {
        GameObject& child = Build(c, &o.transform(), path);
        // Building the child left object_ on the child or something below it. It is put back so
        // that a clash of names is reported against the parent, whose "children" list is at fault.
        object_ = path;
        RefuseSecondName(child, o.transform(), "children");
      }
      object_ = path;
    }
    return o;
  }

  // Runs the deferred work in the order it was queued. A fixup must not call Defer itself, since
  // growing the list would invalidate this loop.
  void RunFixups() {
    for (auto& f : fixups_) {
      try {
        f.fixup();
      } catch (const FieldError& e) {
        // By now object_ names whatever was built last, so the message uses the object and field
        // saved with the fixup.
        throw ContentError(file_, f.object, f.field, e.what());
      }
    }
    fixups_.clear();
  }

  // Handles "template:Name", "asset:Folder/Name" and plain object paths; on failure it returns
  // null and fills in reason. An asset's builder has neither templateRoot nor roots, so assets can
  // refer only to templates and other assets.
  Object* ResolveReference(const std::string& text, std::string& reason) override {
    if (text.rfind("template:", 0) == 0) {
      const GameObject* t = library_.Template(text.substr(9));
      if (!t) reason = "no template named \"" + text.substr(9) + "\"";
      // The result is the library's one shared template, not a copy; the cast is there only
      // because references are held as non-const objects.
      return const_cast<GameObject*>(t);
    }
    if (text.rfind("asset:", 0) == 0) {
      std::string rest = text.substr(6);
      size_t slash = rest.rfind('/');
      DataAsset* a = slash == std::string::npos ? nullptr : library_.Asset(rest.substr(0, slash), rest.substr(slash + 1));
      if (!a) reason = "no asset \"" + rest + "\" (expected \"asset:Folder/Name\")";
      return a;
    }
    if (templateRoot) {
      if (text == "." || text.empty()) return templateRoot;
      if (Transform* t = templateRoot->transform().Find(text.c_str())) return &t->gameObject();
      reason = "no object \"" + text + "\" in this template";
      return nullptr;
    }
    // The first part picks a root and the rest is looked up below it: "Castle/Guard1" splits into
    // the root "Castle" and the path "Guard1". Without a slash the root itself is the answer.
    size_t slash = text.find('/');
    std::string first = text.substr(0, slash);
    for (GameObject* r : roots) {
      if (r->name != first) continue;
      if (slash == std::string::npos) return r;
      if (Transform* t = r->transform().Find(text.c_str() + slash + 1)) return &t->gameObject();
    }
    reason = "no object \"" + text + "\" in this file";
    return nullptr;
  }

  // The object and field are recorded now, because both will have moved on by the time the fixup
  // runs.
  void Defer(std::function<void()> fixup) override { fixups_.push_back({object_, FieldPath(), std::move(fixup)}); }

  // Paths name objects by their names: a second sibling of one name could never be reached by one.
  void RefuseSecondName(const GameObject& child, const Transform& parent, const char* list) const {
    // Only siblings placed before the child are compared. They include children that a template
    // copy brought along, so a scene cannot add a second one under the same name.
    for (int i = 0; i < parent.ChildCount(); ++i) {
      const GameObject& sibling = parent.Child(i)->gameObject();
      if (&sibling == &child) break;
      if (sibling.name == child.name)
        Fail(list, "two children named \"" + Excerpt(child.name) + "\": paths could reach only the first");
    }
  }
  // Called after Build, when the root is already in roots and has its final name, which may have
  // come from a template; hence the test that skips the root itself.
  void RefuseSecondRootName(const GameObject& root) const {
    for (const GameObject* other : roots)
      if (other != &root && other->name == root.name)
        throw ContentError(file_, root.name, "", "a second object of this name at the top of the scene: paths could reach only the first");
  }

  [[noreturn]] void Fail(const std::string& field, const std::string& reason) const {
    throw ContentError(file_, object_, field, reason);
  }

  // Validate runs before this file's fixups, so it must not count on anything a codec has
  // deferred, such as a reference to another asset.
  void LoadAssetFields(DataAsset& asset, const TypeInfo& type, const json& entry) {
    object_ = asset.folder + "/" + asset.name;
    try {
      LoadFields(type, entry, &asset, *this, {"type"});
      asset.Validate();
    } catch (const FieldError& e) {
      SplitAndFail(e.what());
    }
  }

 private:
  struct Fixup {
    std::string object, field;
    std::function<void()> fixup;
  };

  // Template objects are held by unique_ptr, so references to them stay valid while the storage
  // vector grows.
  GameObject* NewObject(const std::string& name) {
    if (world_) return &world_->CreateDormant(name);
    templateStorage->push_back(std::make_unique<GameObject>(nullptr, name));
    return templateStorage->back().get();
  }

  // A missing key gives a zero or empty value that looks just like an authored one, so callers
  // test for the key first.
  template <typename T>
  T Get(const json& entry, const char* key) {
    T value{};
    LoadValue(entry, key, value);
    return value;
  }

  // A missing key leaves out untouched, which is how a template copy keeps its own position,
  // rotation and scale.
  template <typename T>
  void LoadValue(const json& entry, const char* key, T& out) {
    if (!entry.contains(key)) return;
    try {
      CodecFor<T>().Load(entry[key], &out, *this);
    } catch (const FieldError& e) {
      Fail(key, e.what());
    }
  }

  // A codec's reason reads "Type.Field: reason": the field part goes where the loader names fields.
  [[noreturn]] void SplitAndFail(const std::string& what) const {
    // Splits at the first separator only: "Guard.Life: expected a number" becomes field
    // "Guard.Life" and reason "expected a number", and later colons stay in the reason. Without a
    // separator the whole text is the reason.
    size_t sep = what.find(": ");
    if (sep == std::string::npos) Fail("", what);
    Fail(what.substr(0, sep), what.substr(sep + 2));
  }

  // Finds or creates the component, loads its fields, then queues the checks of its type and base
  // types. Those checks run after the fixups its own fields queued, but before those of components
  // loaded later.
  void LoadComponent(GameObject& o, const json& entry, size_t index) {
    std::string at = fmt::format("components[{}]", index);
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
      Fail(at, "expected {\"type\": \"ComponentName\", ...}");
    std::string typeName = entry["type"].get<std::string>();
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    if (!type || type->kind != TypeKind::Component) Fail(at, "unknown component type \"" + typeName + "\"");
    Component* target = nullptr;
    // A template copy's component of the same type takes the overrides.
    for (auto& c : o.Components())
      if (TypeRegistry::Global().TypeOf(*c) == type) target = c.get();
    const bool overridesOnly = target != nullptr;  // the template gave it every required field
    if (!target) {
      if (!type->makeComponent) Fail(at, "component type \"" + typeName + "\" cannot be created from content");
      std::unique_ptr<Component> c = type->makeComponent();
      target = c.get();
      // Ownership passes to the object here; target still points at the same component.
      o.Attach(std::move(c));
    }
    try {
      LoadFields(*type, entry, target, *this, {"type"}, overridesOnly);
    } catch (const FieldError& e) {
      SplitAndFail(e.what());
    }
    for (const TypeInfo* t = type; t; t = t->base)
      if (t->check)
        fixups_.push_back({object_, typeName, [this, t, target, typeName, object = object_] {
                             // Thrown as a finished ContentError, so it passes the FieldError
                             // handler in RunFixups unchanged. The field is given under the
                             // authored type's name even when a base type's check found the fault.
                             if (auto fault = t->check(target)) throw ContentError(file_, object, typeName + "." + fault->field, fault->reason);
                           }});
  }

  const ContentLibrary& library_;
  std::string file_;
  World* world_;
  // Path of the object being worked on, used by Fail and Defer. Code that builds a nested object
  // must set it back afterwards.
  std::string object_;
  std::vector<Fixup> fixups_;
};

// Builds a scene over several calls, so that loading can be spread out. The library is held by
// reference and must outlive the builder.
class FileSceneBuilder : public SceneBuilder {
 public:
  FileSceneBuilder(const ContentLibrary& library, json document, std::string file)
      : document_(std::move(document)), file_(std::move(file)), library_(library) {}

  // The budget counts root objects, each built with its whole tree. With 25 roots and a budget of
  // 10, the first two calls return false and the third builds the last 5, runs the fixups and
  // returns true. Each call must pass the same world, since the builder keeps the one from the
  // first.
  bool Step(World& world, int sceneIndex, int budget) override {
    if (!builder_) {
      builder_ = std::make_unique<FileBuilder>(library_, file_, &world);
      if (!document_.is_object() || !document_.contains("objects") || !document_["objects"].is_array())
        throw ContentError(file_, "", "objects", "a scene file needs an \"objects\" list");
      for (auto& [k, _] : document_.items())
        if (k != "objects") throw ContentError(file_, "", k, "unknown scene entry");
    }
    const json& objects = document_["objects"];
    for (int n = 0; n < budget && next_ < objects.size(); ++n, ++next_) {
      GameObject& root = builder_->Build(objects[next_], nullptr, "");
      builder_->RefuseSecondRootName(root);
      world.AdoptIntoScene(root, sceneIndex);
    }
    if (next_ < objects.size()) return false;
    // Waits for the last root, so an object may refer to one that comes later in the file.
    builder_->RunFixups();
    return true;
  }

  // Measured in roots: 3 of 12 gives 0.25. It can be asked before the first Step has checked the
  // document, so a missing list counts as done instead of failing.
  float Progress() const override {
    size_t total = document_.contains("objects") ? document_["objects"].size() : 0;
    return total == 0 ? 1.0f : static_cast<float>(next_) / static_cast<float>(total);
  }

 private:
  json document_;
  std::string file_;
  const ContentLibrary& library_;
  std::unique_ptr<FileBuilder> builder_;
  size_t next_ = 0;
};
}  // namespace

ContentLibrary::ContentLibrary() { CurrentLibrary() = this; }
ContentLibrary::~ContentLibrary() {
  // Clears the pointer only if it is still this library's; one made current since then stays
  // current.
  if (CurrentLibrary() == this) CurrentLibrary() = nullptr;
}
ContentLibrary* ContentLibrary::Current() { return CurrentLibrary(); }
void ContentLibrary::MakeCurrent() { CurrentLibrary() = this; }

json ContentLibrary::ReadJson(const fs::path& file, const fs::path& root) {
  return ReadJsonFile(file, Relative(file, root));
}

// Replaces whatever was loaded before. Templates and assets may name each other, so neither set of
// references is resolved until both sets exist.
void ContentLibrary::Load(const fs::path& root) {
  root_ = root;
  CurrentLibrary() = this;
  if (!fs::is_directory(root)) throw ContentError(root.generic_string() + ": no such content folder");
  fs::path list = root / "scenes" / "scenes.json";
  scenes_.clear();
  if (fs::exists(list)) {
    json doc = ReadJson(list, root);
    std::string file = Relative(list, root);
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array())
      throw ContentError(file, "", "scenes", "expected a list of scene names");
    for (auto& s : doc["scenes"]) {
      if (!s.is_string()) throw ContentError(file, "", "scenes", "expected scene names");
      std::string name = s.get<std::string>();
      if (std::find(scenes_.begin(), scenes_.end(), name) != scenes_.end())
        throw ContentError(file, "", "scenes", "scene \"" + name + "\" listed twice");
      if (!fs::exists(root / "scenes" / (name + ".json")))
        throw ContentError(file, "", "scenes", "no file for scene \"" + name + "\"");
      // The place in this list is the scene's index, as SceneIndex and SceneName use it.
      scenes_.push_back(name);
    }
  }
  std::vector<std::function<void()>> assetReferences = LoadAssets();
  std::vector<std::function<void()>> templateReferences = LoadTemplates();
  for (auto& resolve : assetReferences) resolve();
  for (auto& resolve : templateReferences) resolve();
}

// Works in two passes, first creating every asset and then loading their fields. It returns one
// function per file that resolves its references, for Load to call once templates exist too.
std::vector<std::function<void()>> ContentLibrary::LoadAssets() {
  // assets_ owns the assets and assetViews_ holds plain pointers to them, so the two are cleared
  // together. Pointers handed out before a reload do not survive it.
  assets_.clear();
  assetViews_.clear();
  fs::path dir = root_ / "assets";
  struct Pending {
    DataAsset* asset;
    const TypeInfo* type;
    json document;
    std::string file;
  };
  std::vector<Pending> pending;
  for (const fs::path& file : JsonFilesUnder(dir)) {
    std::string rel = Relative(file, root_);
    fs::path inFolder = fs::relative(file, dir);
    // Only the first folder counts: "assets/Sounds/ui/Click.json" is the asset "Sounds/Click". Two
    // subfolders can therefore produce the same name, which the duplicate check below refuses.
    std::string folder = inFolder.begin()->generic_string();
    if (inFolder.begin() == inFolder.end() || std::next(inFolder.begin()) == inFolder.end())
      throw ContentError(rel, "", "", "an asset file belongs in a folder under assets/");
    json doc = ReadJson(file, root_);
    std::string name = file.stem().string();
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
      throw ContentError(rel, folder + "/" + name, "type", "an asset needs its \"type\"");
    const TypeInfo* type = TypeRegistry::Global().Find(doc["type"].get<std::string>());
    if (!type || type->kind != TypeKind::DataAsset || !type->makeAsset)
      throw ContentError(rel, folder + "/" + name, "type", "unknown asset type \"" + doc["type"].get<std::string>() + "\"");
    for (DataAsset* existing : assetViews_[folder])
      if (existing->name == name) throw ContentError(rel, folder + "/" + name, "", "duplicate asset name in " + folder);
    std::unique_ptr<DataAsset> asset = type->makeAsset();
    asset->name = name;
    asset->folder = folder;
    pending.push_back({asset.get(), type, std::move(doc), rel});
    assetViews_[folder].push_back(asset.get());
    assets_[folder].push_back(std::move(asset));
  }
  // Fields load once every asset exists, so assets may refer to each other in any order.
  std::vector<std::function<void()>> references;
  for (Pending& p : pending) {
    // Shared because the function returned for this file keeps the builder, and the fixups inside
    // it, alive until Load runs them.
    auto b = std::make_shared<FileBuilder>(*this, p.file, nullptr);
    b->LoadAssetFields(*p.asset, *p.type, p.document);
    references.push_back([b] { b->RunFixups(); });
  }
  return references;
}

std::vector<std::function<void()>> ContentLibrary::LoadTemplates() {
  templates_.clear();
  templateParts_.clear();
  std::vector<std::function<void()>> references;
  for (const fs::path& file : JsonFilesUnder(root_ / "templates")) {
    std::string rel = Relative(file, root_);
    json doc = ReadJson(file, root_);
    std::string name = file.stem().string();
    // Names come from the file name alone, so files in different subfolders can clash.
    if (templates_.count(name)) throw ContentError(rel, name, "", "duplicate template name");
    if (doc.is_object() && doc.contains("name") && doc["name"] != name)
      throw ContentError(rel, name, "name", "a template's name must be its file name");
    // Build insists on a name, so a template that leaves it out gets its file's.
    if (doc.is_object() && !doc.contains("name")) doc["name"] = name;
    auto builder = std::make_shared<FileBuilder>(*this, rel, nullptr);
    builder->templateStorage = &templateParts_;
    GameObject& root = builder->Build(doc, nullptr, "");
    builder->templateRoot = &root;
    // The root is owned by templates_, its parts by templateParts_.
    auto it = std::find_if(templateParts_.begin(), templateParts_.end(), [&](auto& p) { return p.get() == &root; });
    // Build was given no world, so the root was made by NewObject and is sure to be found. Only
    // its ownership moves; the references to it stay good.
    templates_[name] = std::move(*it);
    templateParts_.erase(it);
    references.push_back([builder] { builder->RunFixups(); });
  }
  return references;
}

const GameObject* ContentLibrary::Template(const std::string& name) const {
  auto it = templates_.find(name);
  return it == templates_.end() ? nullptr : it->second.get();
}

DataAsset* ContentLibrary::Asset(const std::string& folder, const std::string& name) const {
  auto it = assetViews_.find(folder);
  if (it == assetViews_.end()) return nullptr;
  for (DataAsset* a : it->second)
    if (a->name == name) return a;
  return nullptr;
}

const std::vector<DataAsset*>& ContentLibrary::AssetsIn(const std::string& folder) const {
  // An unknown folder gets this lasting empty list, so the returned reference is valid either way.
  static const std::vector<DataAsset*> none;
  auto it = assetViews_.find(folder);
  return it == assetViews_.end() ? none : it->second;
}

int ContentLibrary::SceneIndex(const std::string& name) const {
  auto it = std::find(scenes_.begin(), scenes_.end(), name);
  return it == scenes_.end() ? -1 : static_cast<int>(it - scenes_.begin());
}

std::string ContentLibrary::SceneName(int index) const {
  return index >= 0 && index < static_cast<int>(scenes_.size()) ? scenes_[static_cast<size_t>(index)] : std::string();
}

// Reads and parses the file at once, so a syntax fault shows up here; objects are made only when
// Step is called.
std::unique_ptr<SceneBuilder> ContentLibrary::BeginScene(const std::string& name) {
  fs::path file = root_ / "scenes" / (name + ".json");
  return std::make_unique<FileSceneBuilder>(*this, ReadJson(file, root_), Relative(file, root_));
}

// Builds each listed scene in a throwaway world and stops at the first fault by letting its
// ContentError through.
void ContentLibrary::ValidateScenes() {
  // Each scratch world makes itself current, and leaves none current when it goes; the game's own
  // world, if it already exists, must stay the current one.
  struct KeepCurrent {
    World* world = World::Current();
    // Runs after the last scratch world has gone, also when a fault ends the loop early.
    ~KeepCurrent() {
      if (world) world->MakeCurrent();
    }
  } keep;
  for (const std::string& name : scenes_) {
    // Built but never activated: no component runs, so validation has no side effects.
    World scratch;
    auto builder = BeginScene(name);
    // The budget is far above any real number of roots, so this one call builds the whole scene
    // and runs its fixups and checks.
    builder->Step(scratch, SceneIndex(name), 1 << 30);
  }
}

}  // namespace engine
