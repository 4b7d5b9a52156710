#pragma once
// Physics: kinematic bodies, trigger contacts and scene queries for one world.
//
// Owns: the set of colliders and bodies taking part (colliders join while enabled and active, see
// collider.h), their world-space shapes as of the last synchronisation, the broadphase over them and
// the trigger contacts between them.
// Each physics step (FramePhase::Physics, first after input):
//   1. moves every Rigidbody by velocity x scaled frame time (nothing moves at time scale 0);
//   2. re-reads every collider's shape from its transform (the synchronisation);
//   3. finds the touching pairs in which at least one collider is a trigger (two colliders of one
//      object never touch each other, and objects marked for destruction take no part) and tells
//      both objects' components of each contact that began or ended (trigger_contacts.h).
// Queries answer from the shapes as of the last synchronisation: a collider that joined since is
// synchronised (with everything else) before the next query answers, but a transform that game code
// moved since the step is seen only after the next step, or after SyncTransforms().
// Query results come in the order the colliders were made (their made order), whatever the
// broadphase's order, so a run repeats exactly; a capped query keeps the first ones in that order.
// Triggers are included unless a query says otherwise.
//
// May call: the transforms and game objects of its colliders, and the trigger handlers of the
// components of objects in contact (which may do what they like). Must not: create, destroy or
// activate objects itself, or read any clock but the world's scaled frame time.
//
// Finding it: PhysicsSystem::Of(world) gives the system serving a world. One system per world; it
// adds itself to the world's physics phase when made and must not outlive the world.
#include <cstddef>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/math.h"
#include "engine/physics/broadphase.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/trigger_contacts.h"
#include "engine/math/ray.h"

namespace engine {

enum class TriggerQuery { Include, Ignore };

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;          // world space, metres
  Vec3 normal;         // of the surface hit, unit length
  float distance = 0;  // metres from the ray's origin
};

class PhysicsSystem final : public FrameSystem {
 public:
  explicit PhysicsSystem(World& world);
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  // The system serving a world, or null if it has none.
  static PhysicsSystem* Of(const World& world);

  void Step(World& world, FramePhase phase) override;
  // Re-reads every collider's shape now, for a query that must see transforms moved this frame.
  void SyncTransforms();

  // ---- queries (positions and sizes in metres, world space) ---------------------------------------
  // Every collider of `layers` overlapping the sphere / the axis-aligned box, into `out` (cleared
  // first; it keeps its capacity, so reusing one vector allocates nothing once it is big enough).
  // Returns the number found.
  size_t OverlapSphere(Vec3 center, float radius, LayerMask layers, std::vector<Collider*>& out,
                       TriggerQuery triggers = TriggerQuery::Include);
  size_t OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask layers, std::vector<Collider*>& out,
                    TriggerQuery triggers = TriggerQuery::Include);
  // The same, filling at most buffer.size() entries with the first colliders found; returns how many
  // were written.
  size_t OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Collider*> buffer,
                       TriggerQuery triggers = TriggerQuery::Include);
  size_t OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask layers, std::span<Collider*> buffer,
                    TriggerQuery triggers = TriggerQuery::Include);
  // The nearest collider of `layers` the ray enters within `maxDistance` (a collider the ray starts
  // inside is not hit); of two at the same distance, the one made first. `ray.direction` must be of
  // unit length, as Camera::ScreenPointToRay gives it.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                    LayerMask layers = LayerMask::All(),
                                    TriggerQuery triggers = TriggerQuery::Include);

  size_t ColliderCount() const { return colliderCount_; }
  size_t ContactCount() const { return contacts_.Count(); }

  // ---- used by Collider and Rigidbody -------------------------------------------------------------
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);

 private:
  struct Found {
    uint64_t order;
    Collider* collider;
  };

  void MoveBodies(float scaledSeconds);
  void FindTouchingPairs();
  void SyncIfNewcomers();
  bool Answers(const Broadphase::Proxy& proxy, LayerMask layers, TriggerQuery triggers) const;
  // Every match of a shape into found_, sorted by made order.
  void Collect(const Shape& shape, LayerMask layers, TriggerQuery triggers);
  size_t CopyFound(std::vector<Collider*>& out) const;
  size_t CopyFound(std::span<Collider*> buffer) const;

  World& world_;
  Broadphase broadphase_;
  TriggerContacts contacts_;
  std::vector<Rigidbody*> bodies_;
  std::vector<TriggerContacts::Pair> touching_;  // scratch for the step
  std::vector<Found> found_;                     // scratch for queries
  size_t colliderCount_ = 0;
};

}  // namespace engine
