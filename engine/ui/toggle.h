#pragma once
// A switch: a click flips `IsOn` (within a group, turns it on and the group's others off; a group
// that does not allow switching off keeps a lone toggle on). `Graphic` (a check mark) shows while it
// is on. OnValueChanged is called with the new state, then the code subscribers.
// In a group the order of notices is: the toggle turned on changes first, then each toggle it turns
// off hears its own change, then the one turned on hears its notice.
//   {"type": "Toggle", "IsOn": true, "Group": "Canvas/Tabs", "Graphic": "Canvas/Tabs/Sound/Check",
//    "OnValueChanged": [{"target": "Audio", "operation": "SetSoundOn"}]}
#include "engine/core/callback_list.h"
#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  Ref<Graphic> graphic;
  Ref<ToggleGroup> group;
  CallbackList onValueChanged;
  Event<bool> valueChanged;

  bool IsOn() const { return isOn_; }
  // Sets the state and, when it changes and `notify`, calls the notices.
  void SetIsOn(bool on, bool notify = true);
  // Leaves its group (if any) and joins `g` (none when null), at once when it is active.
  void SetGroup(ToggleGroup* g);

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  friend void RegisterUiTypes(class TypeRegistry&);
  friend class ToggleGroup;
  void ShowMark();
  bool isOn_ = false;
  bool active_ = false;  // between OnActivate and OnDeactivate: a member of its group's list
};

}  // namespace engine
