/*
 * Supplies the built-in animated properties and the registry that finds them by name. Each
 * property is a set of closures: find picks the object to drive, then read and write carry its
 * channels through a float array. The closures here cast that object to GameObject unchecked, so
 * they must be given what their own find returned. A curve's target text resolves to a property
 * and a channel index, its slot in that array.
 */
#include "engine/animation/animated_property.h"

#include "engine/core/transform.h"

namespace engine {

namespace {
// The member pointer is captured by value, so one function serves both position and scale.
AnimatedProperty TransformVector(const char* name, Vec3 Transform::*member) {
  AnimatedProperty p;
  p.name = name;
  p.channels = "xyz";
  p.find = [](GameObject& object) -> Object* { return &object; };
  p.read = [member](Object& o, float* v) {
    const Vec3& value = static_cast<GameObject&>(o).transform().*member;
    v[0] = value.x, v[1] = value.y, v[2] = value.z;
  };
  p.write = [member](Object& o, const float* v) { static_cast<GameObject&>(o).transform().*member = {v[0], v[1], v[2]}; };
  return p;
}

AnimatedProperty LocalRotation() {
  AnimatedProperty p;
  p.name = "localRotation";
  p.channels = "xyz";
  p.find = [](GameObject& object) -> Object* { return &object; };
  // Undriven axes are read back from the current rotation, so a curve on one axis leaves the others
  // where game code put them.
  p.read = [](Object& o, float* v) {
    Vec3 e = static_cast<GameObject&>(o).transform().localRotation.ToEulerDegrees();
    v[0] = e.x, v[1] = e.y, v[2] = e.z;
  };
  p.write = [](Object& o, const float* v) {
    static_cast<GameObject&>(o).transform().localRotation = Quat::FromEulerDegrees({v[0], v[1], v[2]});
  };
  // Compared in place of the angles, which need a conversion; the quaternion fills the four slots
  // that comparison covers.
  p.stored = [](Object& o, float* v) {
    const Quat& q = static_cast<GameObject&>(o).transform().localRotation;
    v[0] = q.x, v[1] = q.y, v[2] = q.z, v[3] = q.w;
  };
  return p;
}

AnimatedProperty ActiveFlag() {
  AnimatedProperty p;
  p.name = "active";
  p.isSwitch = true;
  p.activatesObject = true;
  p.find = [](GameObject& object) -> Object* { return &object; };
  p.read = [](Object& o, float* v) { v[0] = static_cast<GameObject&>(o).ActiveSelf() ? 1.0f : 0.0f; };
  p.write = [](Object& o, const float* v) { static_cast<GameObject&>(o).SetActive(v[0] > 0.5f); };
  return p;
}
}  // namespace

AnimatedPropertyRegistry::AnimatedPropertyRegistry() {
  Add(TransformVector("localPosition", &Transform::localPosition));
  Add(LocalRotation());
  Add(TransformVector("localScale", &Transform::localScale));
  Add(ActiveFlag());
}

AnimatedPropertyRegistry& AnimatedPropertyRegistry::Global() {
  static AnimatedPropertyRegistry registry;
  return registry;
}

void AnimatedPropertyRegistry::Add(AnimatedProperty property) {
  for (auto& p : properties_)
    if (p->name == property.name) {
      *p = std::move(property);
      return;
    }
  properties_.push_back(std::make_unique<AnimatedProperty>(std::move(property)));
}

const AnimatedProperty* AnimatedPropertyRegistry::Find(std::string_view name) const {
  for (auto& p : properties_)
    if (p->name == name) return p.get();
  return nullptr;
}

bool AnimatedPropertyRegistry::FindChannel(std::string_view target, const AnimatedProperty*& property,
                                           int& channel) const {
  // The whole name goes first because a single-value name may itself hold a dot:
  // "CanvasGroup.alpha" would fail the split below, where one letter must follow the last dot.
  if (const AnimatedProperty* whole = Find(target); whole && whole->channels.empty()) {
    property = whole;
    channel = 0;
    return true;
  }
  const size_t dot = target.rfind('.');
  // In "localPosition.y" the dot is at 13 and the size is 15, so 13 + 2 matches.
  if (dot == std::string_view::npos || dot + 2 != target.size()) return false;
  const AnimatedProperty* p = Find(target.substr(0, dot));
  if (!p) return false;
  // The letter's place is the channel index: "y" in "xyz" gives 1. On failure neither output has
  // been touched.
  const size_t letter = p->channels.find(target[dot + 1]);
  if (letter == std::string::npos) return false;
  property = p;
  channel = static_cast<int>(letter);
  return true;
}

std::vector<std::string> AnimatedPropertyRegistry::Names() const {
  std::vector<std::string> names;
  for (auto& p : properties_) names.push_back(p->name);
  return names;
}

}  // namespace engine
