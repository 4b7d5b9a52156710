#pragma once
// A world with a physics system and helpers to place colliders, for the physics tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/shape_colliders.h"

namespace physics_test {

using namespace engine;

// Writes "Own+Other" on a contact's begin and "Own-Other" on its end, from each component that hears
// it, so a test reads the exact sequence both objects were told.
struct ContactLog : Component {
  std::vector<std::string>* log = nullptr;
  std::vector<TriggerContact> begins;
  void OnTriggerBegin(const TriggerContact& c) override { Write(c, '+'); begins.push_back(c); }
  void OnTriggerEnd(const TriggerContact& c) override { Write(c, '-'); }
  void Write(const TriggerContact& c, char sign) const {
    if (log) log->push_back(gameObject().name + sign + c.other->name);
  }
};

class PhysicsScene : public ::testing::Test {
 protected:
  World world;
  PhysicsSystem physics{world};
  std::vector<std::string> log;

  GameObject& Object(const std::string& name, Vec3 position, int layer = 0) {
    GameObject& o = world.CreateObject(name);
    o.transform().localPosition = position;
    o.layer = layer;
    return o;
  }
  SphereCollider& AddSphere(const std::string& name, Vec3 position, float radius, bool trigger = false,
                         int layer = 0) {
    auto& c = Object(name, position, layer).AddComponent<SphereCollider>();
    c.radius = radius;
    c.isTrigger = trigger;
    return c;
  }
  BoxCollider& AddBox(const std::string& name, Vec3 position, Vec3 size, bool trigger = false, int layer = 0) {
    auto& c = Object(name, position, layer).AddComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return c;
  }
  ContactLog& Listen(GameObject& o) {
    auto& l = o.AddComponent<ContactLog>();
    l.log = &log;
    return l;
  }
  std::vector<std::string> TakeLog() {
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
  }
  static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (Collider* c : colliders) names.push_back(c->gameObject().name);
    return names;
  }
  void Step() { world.Step(1 / 60.f); }
};

using Log = std::vector<std::string>;

}  // namespace physics_test
