#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/reflection.h"
#include "engine/core/world.h"

using namespace engine;

namespace {
std::vector<std::string> g_log;

struct Probe : Component {
  std::string label;
  void OnCreate() override { g_log.push_back(label + ".create"); }
  void OnActivate() override { g_log.push_back(label + ".activate"); }
  void OnFirstFrame() override { g_log.push_back(label + ".first"); }
  void OnUpdate() override { g_log.push_back(label + ".update"); }
  void OnLateUpdate() override { g_log.push_back(label + ".late"); }
  void OnDeactivate() override { g_log.push_back(label + ".deactivate"); }
  void OnDestroy() override { g_log.push_back(label + ".destroy"); }
};

struct Waiter : Component {
  int steps = 0;
  Routine Run(float scaled, float real) {
    co_await Seconds{scaled};
    steps = 1;
    co_await RealSeconds{real};
    steps = 2;
  }
};
}  // namespace

TEST(Lifecycle, SmokeOrder) {
  g_log.clear();
  World world;
  GameObject& o = world.CreateObject("A");
  o.AddComponent<Probe>().label = "a";
  g_log.clear();
  world.Step(0.1f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.first", "a.update", "a.late"}));
  g_log.clear();
  o.SetActive(false);
  world.Destroy(o);
  world.Step(0.1f);
  EXPECT_EQ(g_log, (std::vector<std::string>{"a.deactivate", "a.destroy"}));
}

TEST(Routines, ScaledWaitStandsStillWhenPaused) {
  World world;
  Waiter& w = world.CreateObject("W").AddComponent<Waiter>();
  w.StartRoutine(w.Run(0.5f, 0.5f));
  world.time().timeScale = 0;
  for (int i = 0; i < 60; ++i) world.Step(1 / 60.f);
  EXPECT_EQ(w.steps, 0);
  world.time().timeScale = 1;
  for (int i = 0; i < 40; ++i) world.Step(1 / 60.f);
  EXPECT_EQ(w.steps, 1);
  world.time().timeScale = 0;
  for (int i = 0; i < 40; ++i) world.Step(1 / 60.f);
  EXPECT_EQ(w.steps, 2);
}
