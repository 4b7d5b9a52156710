/*
 * Resolves world position, rotation and scale by composing local values up the parent chain, and
 * maintains the tree those walks follow. Nothing is cached, so a changed local value or parent
 * shows in the next query. The world setters convert through the parent into the local fields, so
 * the parent must be set and placed first.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cstring>

#include "engine/core/game_object.h"

namespace engine {

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (Transform* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read before parent_ changes, since these getters walk it and would otherwise give the pose
  // under the new parent.
  Vec3 pos = Position();
  Quat rot = Rotation();
  Vec3 scale = LossyScale();
  if (parent_) parent_->DetachChild(this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    Vec3 ps = parent_ ? parent_->LossyScale() : Vec3::One();
    // Divides out the new parent's scale: world 6 under 2 gives local 3. A zero parent axis keeps
    // the world value.
    localScale = {ps.x != 0 ? scale.x / ps.x : scale.x, ps.y != 0 ? scale.y / ps.y : scale.y,
                  ps.z != 0 ? scale.z / ps.z : scale.z};
  }
  owner_.OnParentChanged();
}

void Transform::DetachChild(Transform* child) { std::erase(children_, child); }

// Takes the first child matching each name, without trying later siblings of the same name. An
// empty path returns this transform.
Transform* Transform::Find(const char* path) const {
  const Transform* t = this;
  const char* p = path;
  while (*p) {
    const char* slash = std::strchr(p, '/');
    size_t len = slash ? static_cast<size_t>(slash - p) : std::strlen(p);
    Transform* next = nullptr;
    for (Transform* c : t->children_)
      if (c->owner_.name.size() == len && c->owner_.name.compare(0, len, p, len) == 0) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    t = next;
    p += len;
    if (*p == '/') ++p;
  }
  return const_cast<Transform*>(t);
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  auto& c = parent_->children_;
  return static_cast<int>(std::find(c.begin(), c.end(), this) - c.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& c = parent_->children_;
  // Removed before clamping, so the index counts places in the shortened list: moving A to 2 in A,
  // B, C gives B, C, A.
  std::erase(c, this);
  index = std::clamp(index, 0, static_cast<int>(c.size()));
  c.insert(c.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(parent_ ? static_cast<int>(parent_->children_.size()) : 0); }

Vec3 Transform::Position() const {
  Vec3 p = localPosition;
  // Scale, rotation, then translation: local x 1 under an unrotated parent of scale 2 at x 5 gives
  // 7.
  for (const Transform* t = parent_; t; t = t->parent_) p = t->localRotation * Scale(t->localScale, p) + t->localPosition;
  return p;
}

void Transform::SetPosition(Vec3 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  localPosition = parent_->InverseTransformPoint(world);
}

Quat Transform::Rotation() const {
  Quat r = localRotation;
  for (const Transform* t = parent_; t; t = t->parent_) r = t->localRotation * r;
  return r;
}

void Transform::SetRotation(Quat world) {
  localRotation = parent_ ? (parent_->Rotation().Inverse() * world).Normalized() : world;
}

Vec3 Transform::LossyScale() const {
  Vec3 s = localScale;
  for (const Transform* t = parent_; t; t = t->parent_) s = Scale(s, t->localScale);
  return s;
}

Mat4 Transform::LocalToWorld() const {
  Mat4 m = Mat4::TRS(localPosition, localRotation, localScale);
  for (const Transform* t = parent_; t; t = t->parent_) m = Mat4::TRS(t->localPosition, t->localRotation, t->localScale) * m;
  return m;
}

void Transform::LookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - Position();
  // Nearer than about 1e-6 units, the rotation is left alone.
  if (dir.LengthSquared() < 1e-12f) return;
  SetRotation(Quat::LookRotation(dir, worldUp));
}

}  // namespace engine
