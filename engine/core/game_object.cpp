#include "engine/core/game_object.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(World* world, std::string n) : name(std::move(n)), world_(world), transform_(*this) {}

GameObject::~GameObject() {
  // Components go before the transform tree they may still read.
  components_.clear();
}

bool GameObject::ActiveInHierarchy() const {
  if (world_) return activeInHierarchy_;
  return false;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (world_) world_->SetActive(*this, active);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  if (world_ && activeInHierarchy_) {
    // Created and activated at once, as the object is already running.
    world_->ListCreated(c);
    c.created_ = true;
    c.OnCreate();
    world_->ActivateComponent(c);
  }
}

std::string GameObject::Path() const {
  std::string path = name;
  for (Transform* p = transform_.Parent(); p; p = p->Parent()) path = p->gameObject().name + "/" + path;
  return path;
}

void GameObject::OnParentChanged() {
  if (!world_) return;
  auto& roots = world_->roots_;
  bool isRoot = transform_.Parent() == nullptr;
  bool listed = std::find(roots.begin(), roots.end(), this) != roots.end();
  if (isRoot && !listed) roots.push_back(this);
  if (!isRoot && listed) std::erase(roots, this);
  // The hierarchy's active state may change with the new parent.
  world_->SetActive(*this, activeSelf_);
}

}  // namespace engine
