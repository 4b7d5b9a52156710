/*
 * Runs one world's physics step and answers its overlap and ray queries. Both work on the shapes
 * and bounds held by the broadphase, which narrows the candidates before an exact shape test
 * decides. A step moves bodies, rebuilds the broadphase, gathers touching pairs and only then
 * updates the contacts; a query rebuilds first only if colliders have joined. Overlap queries
 * share the scratch list found_, which Collect fills and CopyFound reads straight afterwards.
 */
#include "engine/physics/physics_system.h"

#include "engine/core/context.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/shape_overlap.h"
#include "engine/physics/shape_raycast.h"

namespace engine {
namespace {

std::vector<std::pair<const World*, PhysicsSystem*>>& Systems() {
  static InContext<std::vector<std::pair<const World*, PhysicsSystem*>>> systems;
  return systems();
}

}  // namespace

PhysicsSystem::PhysicsSystem(World& world) : world_(world) {
  // Checked before anything is registered, so a refused system is neither listed nor stepped, and
  // Of keeps returning the first one.
  if (Of(world)) {
    LogError("a world has one physics system; this second one will not run");
    return;
  }
  Systems().emplace_back(&world, this);
  world.AddSystem(FramePhase::Physics, this);
  // Colliders and bodies already running (a scene loaded before the system was made) join now.
  std::vector<Collider*> colliders;
  world.FindAll(colliders);
  for (Collider* c : colliders)
    if (c->enabled() && !c->system_) Register(*c);
  std::vector<Rigidbody*> bodies;
  world.FindAll(bodies);
  for (Rigidbody* b : bodies)
    if (!b->system_) Register(*b);
}

PhysicsSystem::~PhysicsSystem() {
  auto& systems = Systems();
  // Matches the world and this pointer together: a refused system shares its world with the
  // serving one and must not erase that entry.
  auto me = std::find(systems.begin(), systems.end(), std::pair<const World*, PhysicsSystem*>(&world_, this));
  if (me == systems.end()) return;  // the refused second system
  systems.erase(me);
  world_.RemoveSystem(this);
  // Colliders and bodies can outlive the system. Clearing their pointers keeps a later
  // deactivation from calling into a destroyed object; removed slots hold null and are skipped.
  for (const Broadphase::Proxy& p : broadphase_.Proxies())
    if (p.collider) p.collider->system_ = nullptr;
  for (Rigidbody* b : bodies_) b->system_ = nullptr;
  contacts_.Clear();
}

PhysicsSystem* PhysicsSystem::Of(const World& world) {
  for (auto& [w, system] : Systems())
    if (w == &world) return system;
  return nullptr;
}

// ---- membership -------------------------------------------------------------------------------------

void PhysicsSystem::Register(Collider& collider) {
  broadphase_.Add(collider);
  collider.system_ = this;
  ++colliderCount_;
}

void PhysicsSystem::Unregister(Collider& collider) {
  // Out of the queries first, so that a handler told of the ending contacts no longer finds it.
  broadphase_.Remove(collider);
  // The pointer and count are settled before the contacts end, because trigger handlers may run
  // arbitrary game code and must see the collider as already gone.
  collider.system_ = nullptr;
  --colliderCount_;
  contacts_.Remove(collider);
}

void PhysicsSystem::Register(Rigidbody& body) {
  bodies_.push_back(&body);
  body.system_ = this;
}

void PhysicsSystem::Unregister(Rigidbody& body) {
  std::erase(bodies_, &body);
  body.system_ = nullptr;
}

// ---- the step ---------------------------------------------------------------------------------------

void PhysicsSystem::Step(World& world, FramePhase) {
  // Moving comes first so that Rebuild reads this step's positions. Rebuild also drops removed
  // slots, which FindTouchingPairs relies on, since it dereferences each collider without a null
  // check. Handlers run last, when the sweep over the broadphase has finished and can't be
  // disturbed by colliders joining or leaving.
  MoveBodies(world.time().deltaTime);
  broadphase_.Rebuild();
  FindTouchingPairs();
  contacts_.Update(touching_);
}

void PhysicsSystem::MoveBodies(float scaledSeconds) {
  if (scaledSeconds == 0) return;
  for (Rigidbody* body : bodies_) {
    if (body->velocity == Vec3::Zero()) continue;
    Transform& t = body->transform();
    // Velocity is in units per second of scaled time: 3 along x over a 0.02 s frame moves the body
    // by 0.06.
    t.SetPosition(t.Position() + body->velocity * scaledSeconds);
  }
}

void PhysicsSystem::FindTouchingPairs() {
  touching_.clear();
  broadphase_.ForEachOverlappingTriggerPair([this](const Broadphase::Proxy& a, const Broadphase::Proxy& b) {
    GameObject& objectA = a.collider->gameObject();
    GameObject& objectB = b.collider->gameObject();
    if (&objectA == &objectB || objectA.IsPendingDestroy() || objectB.IsPendingDestroy()) return;
    // Overlapping bounds are not yet a touch: two spheres of radius 1 whose centres differ by 1.5
    // in both x and y have overlapping boxes, yet lie about 2.12 apart, more than the 2 their
    // radii span.
    if (Overlaps(a.shape, b.shape)) touching_.push_back(TriggerContacts::Pair::Of(*a.collider, *b.collider));
  });
}

void PhysicsSystem::SyncTransforms() { broadphase_.Rebuild(); }

void PhysicsSystem::SyncIfNewcomers() {
  // Removals need no rebuild here, because a removed slot has a null collider and is passed over
  // by queries.
  if (broadphase_.HasNewcomers()) broadphase_.Rebuild();
}

// ---- queries ----------------------------------------------------------------------------------------

bool PhysicsSystem::Answers(const Broadphase::Proxy& proxy, LayerMask layers, TriggerQuery triggers) const {
  if (!proxy.collider) return false;
  // The trigger flag is the one read at the last rebuild, whereas the layer and pending
  // destruction below are read from the object as it is now.
  if (triggers == TriggerQuery::Ignore && proxy.trigger) return false;
  const GameObject& object = proxy.collider->gameObject();
  return layers.Contains(object.layer) && !object.IsPendingDestroy();
}

void PhysicsSystem::Collect(const Shape& shape, LayerMask layers, TriggerQuery triggers) {
  SyncIfNewcomers();
  found_.clear();
  broadphase_.ForEachInBounds(BoundsOf(shape), [&](const Broadphase::Proxy& p) {
    if (Answers(p, layers, triggers) && Overlaps(shape, p.shape)) found_.push_back({p.order, p.collider});
  });
  // The broadphase visits in no particular order, so sorting is what makes results repeatable.
  // Made orders are distinct, so no ties are left to chance.
  std::sort(found_.begin(), found_.end(), [](const Found& a, const Found& b) { return a.order < b.order; });
}

size_t PhysicsSystem::CopyFound(std::vector<Collider*>& out) const {
  out.clear();
  for (const Found& f : found_) out.push_back(f.collider);
  return out.size();
}

size_t PhysicsSystem::CopyFound(std::span<Collider*> buffer) const {
  // The list is already sorted, so a short buffer keeps the colliders made first: five matches and
  // room for three give the first three and return 3. A full buffer therefore doesn't tell whether
  // more matched.
  size_t count = std::min(buffer.size(), found_.size());
  for (size_t i = 0; i < count; ++i) buffer[i] = found_[i].collider;
  return count;
}

size_t PhysicsSystem::OverlapSphere(Vec3 center, float radius, LayerMask layers, std::vector<Collider*>& out,
                                    TriggerQuery triggers) {
  Collect(Sphere{center, radius}, layers, triggers);
  return CopyFound(out);
}

size_t PhysicsSystem::OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask layers, std::vector<Collider*>& out,
                                 TriggerQuery triggers) {
  Collect(OrientedBox::AxisAligned(center, halfExtents), layers, triggers);
  return CopyFound(out);
}

size_t PhysicsSystem::OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Collider*> buffer,
                                    TriggerQuery triggers) {
  Collect(Sphere{center, radius}, layers, triggers);
  return CopyFound(buffer);
}

size_t PhysicsSystem::OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask layers, std::span<Collider*> buffer,
                                 TriggerQuery triggers) {
  Collect(OrientedBox::AxisAligned(center, halfExtents), layers, triggers);
  return CopyFound(buffer);
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const Ray& ray, float maxDistance, LayerMask layers,
                                                 TriggerQuery triggers) {
  SyncIfNewcomers();
  // Only the stretch of the ray inside the bounds of everything can hit anything; it covers a finite
  // stretch of the sorted list even when the ray is endless.
  std::optional<RaySpan> span = RaySpanIn(ray, broadphase_.Everything(), maxDistance);
  if (!span) return std::nullopt;
  Vec3 from = ray.At(span->enter), to = ray.At(span->leave);
  // A millimetre's margin absorbs the rounding of the two end points.
  constexpr float kMargin = 1e-3f;
  Vec3 margin{kMargin, kMargin, kMargin};
  // The ray may run towards negative coordinates, so the corners are taken per axis: from x = 5 to
  // x = 2 gives a box from 2 to 5 before the margin.
  Aabb swept{Vec3{std::min(from.x, to.x), std::min(from.y, to.y), std::min(from.z, to.z)} - margin,
             Vec3{std::max(from.x, to.x), std::max(from.y, to.y), std::max(from.z, to.z)} + margin};
  std::optional<RaycastHit> best;
  uint64_t bestOrder = 0;
  broadphase_.ForEachInBounds(swept, [&](const Broadphase::Proxy& p) {
    if (!Answers(p, layers, triggers) || !RaySpanIn(ray, p.bounds, maxDistance)) return;
    // Passing the best distance so far as the limit lets farther shapes be rejected early.
    std::optional<ShapeHit> hit = engine::Raycast(ray, p.shape, best ? best->distance : maxDistance);
    if (!hit) return;
    // Candidates arrive unordered, so an equal distance is settled by made order: after a hit at 4
    // by order 7, one at 4 by order 3 replaces it, while order 9 would not.
    if (best && (hit->distance > best->distance || (hit->distance == best->distance && p.order > bestOrder))) return;
    best = RaycastHit{p.collider, ray.At(hit->distance), hit->normal, hit->distance};
    bestOrder = p.order;
  });
  return best;
}

}  // namespace engine
