#pragma once
// A game object: name, tag, layer, active flag, a transform and the components it carries. Objects are
// created and owned by a World (or, for templates, by the content library) and destroyed through it;
// destruction is deferred to the end of the frame.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

class Component;
class World;

class GameObject final : public Object {
 public:
  GameObject(World* world, std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag;
  int layer = 0;  // 0..31

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World* world() const { return world_; }

  bool ActiveSelf() const { return activeSelf_; }
  // Active and every parent active: the objects whose components run.
  bool ActiveInHierarchy() const;
  void SetActive(bool active);

  // Adds a component. On an object active in a world it is created and activated at once.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  void Attach(std::unique_ptr<Component> component);

  bool IsTemplate() const { return world_ == nullptr; }
  bool IsPendingDestroy() const { return pendingDestroy_; }
  bool CompareTag(const std::string& t) const { return tag == t; }
  // Slash-separated names from the root, e.g. "Castle/Guards/Guard1".
  std::string Path() const;

 private:
  friend class World;
  friend class Transform;
  void OnParentChanged();

  World* world_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // as last propagated by the world
  bool pendingDestroy_ = false;
  bool survivesLoads_ = false;
  bool dormant_ = false;
  size_t storageIndex_ = 0;
  int sceneIndex_ = -1;
};

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (includeInactive || ActiveInHierarchy() || IsTemplate())
    if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_.Children())
    if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !ActiveInHierarchy() && !IsTemplate()) return;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  for (Transform* child : transform_.Children())
    child->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace engine
