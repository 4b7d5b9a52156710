#pragma once
// ===== Battle interface: panels ===================================================================
// Every screen is a panel that comes in and goes out by animation. GoIn activates the panel and sets
// the trigger "GoIn"; the coming-in clip calls InEvent when it ends. GoOut sets "GoOut"; the going-out
// clip calls OutEvent, which deactivates the panel. Concrete panels override the four and run the base
// at the point their own logic needs. GoInDelayed calls GoIn (the most derived one) after scaled
// seconds, through a delayed call by name, so it fires while the panel is inactive and is cancelled
// only with the panel's delayed calls.
//
// UiPanel<T> adds the single-instance lookup of panel type T: Instance() returns the registered panel
// or registers the first active one in the world. A panel registers on creation (unless a live one of
// its type already is) and stays registered while inactive; one authored with StartHidden deactivates
// itself right after registering, so it can start hidden and still be found.
//
// Owns: its animation controller reference. May call: the animator on its own object. Main thread only.
// ===================================================================================================
#include "engine/core/context.h"
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/world.h"

namespace game {

class UiPanelBase : public engine::Component {
 public:
  static constexpr const char* GO_IN = "GoIn";
  static constexpr const char* GO_OUT = "GoOut";

  // Authored: deactivate right after registering on creation.
  bool StartHidden = false;

  // The animator of the panel's own object, looked up again when the cached one is gone.
  engine::Animator* Animator();

  virtual void GoInDelayed(float second);
  virtual void GoIn();
  virtual void GoOut();
  virtual void OutEvent();
  virtual void InEvent();

  void OnDestroy() override;

 private:
  engine::Ref<engine::Animator> animator_;
};

template <typename T>
class UiPanel : public UiPanelBase {
 public:
  static T* Instance() {
    if (T* registered = instance().Get()) return registered;
    engine::World* world = engine::World::Current();
    instance() = world ? world->FindFirst<T>() : nullptr;
    return instance().Get();
  }

  // A panel that overrides OnCreate runs this first.
  void OnCreate() override {
    if (!instance()) instance() = this->world().template FindFirst<T>();
    if (StartHidden) this->gameObject().SetActive(false);
  }

 protected:
  static inline engine::InContext<engine::Ref<T>> instance;
};

}  // namespace game
