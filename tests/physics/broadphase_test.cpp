// The broadphase may only speed things up: on scenes of every shape, size and motion the contacts and
// query results must be exactly what testing every pair would give.
#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/random.h"
#include "engine/physics/shape_overlap.h"
#include "tests/physics/physics_scene.h"

namespace physics_test {
namespace {

// Populate fills the world and the colliders list side by side. The two BruteForce methods walk
// that list and judge by Overlaps alone, with no sorting or culling, which makes them the
// reference for the physics results.
class RandomScene : public PhysicsScene {
 protected:
  // The fixed seed repeats the same scene and motion on each run, so a failing frame or query
  // number can be reproduced.
  Random random{7};
  std::vector<Collider*> colliders;

  // The scene is widest along x, half as deep along z and nearly flat in y. Braces evaluate from
  // left to right, which keeps the order of the draws fixed.
  Vec3 Spot(float spread) {
    return {random.Range(-spread, spread), random.Range(-1.0f, 1.0f), random.Range(-spread * 0.5f, spread * 0.5f)};
  }

  void Populate(int count, float spread) {
    for (int i = 0; i < count; ++i) {
      GameObject& o = Object("O" + std::to_string(i), Spot(spread), i % 4);
      o.transform().localRotation = Quat::FromEulerDegrees({random.Range(0.f, 90.f), random.Range(0.f, 360.f), 0});
      Collider* c = nullptr;
      switch (i % 3) {
        case 0: {
          auto& s = o.AddComponent<SphereCollider>();
          s.radius = random.Range(0.2f, 1.5f);
          c = &s;
          break;
        }
        case 1: {
          auto& b = o.AddComponent<BoxCollider>();
          b.size = {random.Range(0.2f, 3.f), random.Range(0.2f, 3.f), random.Range(0.2f, 3.f)};
          c = &b;
          break;
        }
        default: {
          auto& k = o.AddComponent<CapsuleCollider>();
          k.radius = random.Range(0.2f, 0.8f);
          k.height = random.Range(0.5f, 4.f);
          c = &k;
        }
      }
      c->isTrigger = random.Value() < 0.5f;
      colliders.push_back(c);
    }
    // A ground and a long wall: boxes far longer than the rest, which the sweep treats apart.
    colliders.push_back(&AddBox("Ground", {0, -1.5f, 0}, {spread * 2, 0.5f, spread}, true));
    // These two must stay the last entries: the loops that move colliders stop at i + 2 < size to
    // leave them in place.
    colliders.push_back(&AddBox("Wall", {0, 0, spread * 0.25f}, {spread * 2, 3, 0.5f}));
  }

  // Pairs are stored lower address first, the same form as OpenContacts::Key, so the two sets can
  // be compared directly. A pair without any trigger is left out, as are disabled colliders and
  // those on inactive objects.
  std::set<std::pair<Collider*, Collider*>> BruteForcePairs() const {
    std::set<std::pair<Collider*, Collider*>> pairs;
    for (size_t i = 0; i < colliders.size(); ++i)
      for (size_t j = i + 1; j < colliders.size(); ++j) {
        Collider* a = colliders[i];
        Collider* b = colliders[j];
        if (!a->enabled() || !b->enabled() || !a->gameObject().ActiveInHierarchy() ||
            !b->gameObject().ActiveInHierarchy() || (!a->isTrigger && !b->isTrigger))
          continue;
        if (Overlaps(a->WorldShape(), b->WorldShape())) pairs.insert(std::minmax(a, b));
      }
    return pairs;
  }

  std::vector<Collider*> BruteForceQuery(const Shape& shape) const {
    std::vector<Collider*> hits;
    for (Collider* c : colliders)
      if (c->enabled() && c->gameObject().ActiveInHierarchy() && Overlaps(shape, c->WorldShape())) hits.push_back(c);
    return hits;  // made order is the order they were made in here
  }
};

// Records every contact currently open, from the begin and end notices.
struct OpenContacts : Component {
  // One set owned by the test and shared by the components, so it has to be assigned before the
  // first step.
  std::set<std::pair<Collider*, Collider*>>* open = nullptr;
  // Both objects of a pair carry this component. Only the side whose collider has the lower
  // address records the contact, otherwise the second notice would look like a double begin.
  void OnTriggerBegin(const TriggerContact& c) override {
    if (c.ownCollider < c.otherCollider) {
      EXPECT_TRUE(open->insert(Key(c)).second) << "begun twice";
    }
  }
  void OnTriggerEnd(const TriggerContact& c) override {
    if (c.ownCollider < c.otherCollider) {
      EXPECT_EQ(open->erase(Key(c)), 1u) << "ended without a begin";
    }
  }
  static std::pair<Collider*, Collider*> Key(const TriggerContact& c) {
    // std::minmax returns references to these two temporaries. The declared return type copies the
    // pointers before they expire; with an auto return type the references would dangle.
    return std::minmax(static_cast<Collider*>(c.ownCollider), static_cast<Collider*>(c.otherCollider));
  }
};

TEST_F(RandomScene, ContactsMatchEveryPairTestedWhileThingsMoveAndLeave) {
  std::set<std::pair<Collider*, Collider*>> open;
  Populate(240, 40);
  for (Collider* c : colliders) c->gameObject().AddComponent<OpenContacts>().open = &open;
  for (int frame = 0; frame < 40; ++frame) {
    for (size_t i = 0; i + 2 < colliders.size(); ++i) {
      Transform& t = colliders[i]->transform();
      t.localPosition = t.localPosition + Vec3{random.Range(-0.3f, 0.3f), 0, random.Range(-0.3f, 0.3f)};
    }
    // Some leave and some come back, so slots are compacted and newcomers sorted in.
    for (int k = 0; k < 5; ++k) {
      Collider* c = colliders[static_cast<size_t>(random.Range(0, static_cast<int>(colliders.size()) - 2))];
      // Odd k toggles the collider and even k its object, so both ways of leaving and returning
      // are exercised, two and three times a frame.
      if (k % 2) c->SetEnabled(!c->enabled());
      else c->gameObject().SetActive(!c->gameObject().ActiveSelf());
    }
    if (frame == 20)  // everything lines up along z: the sweep axis changes
      for (size_t i = 0; i + 2 < colliders.size(); ++i) {
        Transform& t = colliders[i]->transform();
        // Swaps the axes: starting positions within 40 along x spread to about 120 along z, while
        // the 20 along z shrink to about 2 along x.
        t.localPosition = {t.localPosition.z * 0.1f, t.localPosition.y, t.localPosition.x * 3};
      }
    Step();
    // Stops at the first differing frame, since a wrong contact would stay in the set and spoil
    // the later frames too.
    ASSERT_EQ(open, BruteForcePairs()) << "frame " << frame;
    EXPECT_EQ(physics.ContactCount(), open.size());
  }
}

TEST_F(RandomScene, QueriesMatchEveryColliderTested) {
  Populate(300, 30);
  Step();
  // Reused by all the queries, so a query that appended instead of replacing the old results would
  // fail the comparison.
  std::vector<Collider*> found;
  for (int q = 0; q < 200; ++q) {
    // Reaches a little past the 30 used to populate, so some queries fall at or beyond the edge of
    // the scene.
    Vec3 at = Spot(32);
    if (q % 2) {
      float radius = random.Range(0.1f, 6.f);
      physics.OverlapSphere(at, radius, LayerMask::All(), found);
      // Comparing vectors also checks the order: hits must come in the order the colliders were
      // made.
      ASSERT_EQ(found, BruteForceQuery(Sphere{at, radius})) << "sphere query " << q;
    } else {
      Vec3 half{random.Range(0.1f, 5.f), random.Range(0.1f, 5.f), random.Range(0.1f, 5.f)};
      physics.OverlapBox(at, half, LayerMask::All(), found);
      ASSERT_EQ(found, BruteForceQuery(OrientedBox::AxisAligned(at, half))) << "box query " << q;
    }
  }
}

}  // namespace
}  // namespace physics_test
