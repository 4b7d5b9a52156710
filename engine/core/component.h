#pragma once
// The base of everything a game object carries. The world calls the lifecycle in this order:
//   OnCreate      once, when the object is first active (at load, at instantiation, or at its first
//                 activation if it started inactive), before its first OnActivate
//   OnActivate    each time the object becomes active in the hierarchy
//   OnFirstFrame  once, before the component's first OnUpdate
//   OnUpdate      every frame, scaled time in world().time().deltaTime
//   OnLateUpdate  every frame, after routines, delayed calls and animation
//   OnDeactivate  each time the object becomes inactive (also before destruction, if it was active)
//   OnDestroy     last
// Within a step, components run in creation order, so every run is reproducible.
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/operation.h"
#include "engine/core/routine.h"

namespace engine {

class GameObject;
class Transform;
class World;

// What a trigger contact tells each side: the other object and the other side's collider component.
struct TriggerContact {
  GameObject* other = nullptr;
  Component* otherCollider = nullptr;
  Component* ownCollider = nullptr;
};

class Component : public Object {
 public:
  Component() = default;
  ~Component() override = default;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  World& world() const;
  bool IsCreated() const { return created_; }

  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void OnFirstFrame() {}
  // The base bodies note that the type has none of its own, so that the world stops calling them.
  virtual void OnUpdate() { updates_ = false; }
  virtual void OnLateUpdate() { lateUpdates_ = false; }
  virtual void OnDeactivate() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerBegin(const TriggerContact&) {}
  virtual void OnTriggerEnd(const TriggerContact&) {}

  // Timed routines owned by this component (see routine.h). Starting one on an inactive object does
  // nothing and returns an empty handle, since deactivation would end it at once.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  bool IsRunning(RoutineHandle handle) const;

  // Delayed calls of this component's own operations by name, in scaled seconds. They keep running
  // while the object is inactive, and end with the component.
  void Invoke(std::string_view operation, float delaySeconds);
  void InvokeRepeating(std::string_view operation, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view operation);
  bool IsInvoking(std::string_view operation) const;
  bool IsInvoking() const;

  // Calls an operation registered for this component's type; false (and an error logged) if none.
  bool CallOperation(std::string_view operation, const OperationArg& arg = {});

 private:
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool created_ = false;
  bool started_ = false;
  // Between an OnActivate and its OnDeactivate. An object can be switched while its tree is still
  // coming to life, so the object's state alone cannot say which of the two a component heard last.
  bool activated_ = false;
  bool pendingDestroy_ = false;
  // Until the base OnUpdate / OnLateUpdate is reached, the component is on the world's list for it.
  bool updates_ = true;
  bool lateUpdates_ = true;
};

}  // namespace engine
