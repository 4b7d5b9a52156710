#pragma once
// What the core tests share: a journal that test components write their callbacks into, the Probe
// component that records the lifecycle, and a throw-away content folder.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "tests/support/temp_folder.h"

namespace coretest {

// Everything the probes saw, in order, as "<label>.<callback>".
std::vector<std::string>& Journal();
// Returns the journal and empties it.
std::vector<std::string> TakeJournal();

// Records each lifecycle callback, then runs the matching hook (if any), so a test can act from inside
// one component's callback on other objects. Hooks are not authored fields: copies do not carry them.
struct Probe : engine::Component {
  Probe() = default;
  // The label is set before the component can be created (which, on a running object, is at once).
  explicit Probe(std::string l) : label(std::move(l)) {}

  std::string label;
  std::function<void(Probe&)> onCreate, onActivate, onFirstFrame, onUpdate, onLateUpdate, onDeactivate, onDestroy;

  void OnCreate() override { Note("create", onCreate); }
  void OnActivate() override { Note("activate", onActivate); }
  void OnFirstFrame() override { Note("first", onFirstFrame); }
  void OnUpdate() override { Note("update", onUpdate); }
  void OnLateUpdate() override { Note("late", onLateUpdate); }
  void OnDeactivate() override { Note("deactivate", onDeactivate); }
  void OnDestroy() override { Note("destroy", onDestroy); }
  // Operations by name, for delayed calls and callback lists.
  void Ping() { Journal().push_back(label + ".ping"); }
  void Pong() { Journal().push_back(label + ".pong"); }
  void Say(std::string word) { Journal().push_back(label + ".say:" + word); }

 private:
  void Note(const char* what, const std::function<void(Probe&)>& hook) {
    Journal().push_back(label + "." + what);
    if (hook) hook(*this);
  }
};

// Registers Probe (field "Label"; operations "Ping", "Pong", "Say") once per process.
void RegisterProbe();

// An active root object carrying a Probe with the given label.
Probe& MakeProbe(engine::World& world, const std::string& name, const std::string& label);

// A content folder under the system's temporary folder, named ".../content" so that messages name
// files as "content/scenes/X.json"; removed with everything in it when the folder object goes.
class TempContent {
 public:
  // Writes `text` to `relativePath` under the content folder, making folders as needed.
  void Write(const std::string& relativePath, const std::string& text) const {
    folder_.Write("content/" + relativePath, text);
  }
  std::filesystem::path Root() const { return folder_.Path("content"); }

 private:
  testsupport::TempFolder folder_{"core-content"};
};

}  // namespace coretest
