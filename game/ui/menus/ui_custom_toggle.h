#pragma once
// ===== Menus: the game's own toggle ================================================================
// UiCustomToggle drives an engine Toggle on its own object (made on creation when the object has none,
// with no visual transition of its own) and is told of every change of it. A toggle in a group can be
// pressed only while it is off, so an active tab cannot be pressed again. A change swaps the object's
// image between ToggleOffSprite and ToggleOnSprite (with ToggleGraphic), then calls OnValueChanged with
// the state, then OnValueOn or OnValueOff.
//
// UiAnimatedToggle mirrors the state into its animator's bool "IsOn"; UiAnimatedToggleSpellPanel is a
// tab of the spell book, with the two alert badges of its collection (spell_book_alerts.h).
//
// Owns: nothing lasting; the state is the engine toggle's. Main thread only.
// ===================================================================================================
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/subscription.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"

namespace game {

class UiCustomToggle : public engine::Component {
 public:
  // ---- authored ------------------------------------------------------------------------------------
  bool ToggleGraphic = false;
  std::string ToggleOffSprite;
  std::string ToggleOnSprite;
  engine::Ref<engine::Text> Label;
  engine::Ref<engine::ToggleGroup> group;
  bool IsDefaultInGroup = false;
  engine::CallbackList OnValueChanged;  // with the new state
  engine::CallbackList OnValueOn;
  engine::CallbackList OnValueOff;

  // ---- state ---------------------------------------------------------------------------------------
  bool isOn = false;  // as of the last Change
  engine::Ref<engine::Toggle> toggle;

  virtual bool IsOn() const;
  // Makes the toggle when missing and sets its state; a change calls Change.
  virtual void SetIsOn(bool value);
  void OnCreate() override;
  virtual void Change(bool value);

  // The engine toggle on the own object, made when there is none, with Change listening to it.
  void InitToggle();
  void SwapGraphic();

  void OnDestroy() override;

 private:
  engine::Ref<engine::Image> _image;  // the own object's, looked up at first use
  engine::Subscription onToggle_;
};

class UiAnimatedToggle : public UiCustomToggle {
 public:
  static constexpr const char* IS_ON = "IsOn";

  // Authored.
  engine::Ref<engine::Animator> _animator;

  void SetIsOn(bool value) override;
  void Change(bool value) override;

 private:
  void Mirror(bool value);
};

class UiAnimatedToggleSpellPanel : public UiAnimatedToggle {
 public:
  // Authored.
  engine::Ref<engine::Animator> _spellAlertAnimator;
  engine::Ref<engine::Animator> _spellUpgradeAnimator;
  int _spellCollectionIndex = 0;

  // The buy badge while some spell of the collection can be bought, else the upgrade badge while one
  // can be upgraded.
  void RefreshAlerts();
  void OnActivate() override;
};

}  // namespace game
