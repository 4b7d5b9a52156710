// Scene queries: FindFirst and FindAll see components of objects active in the hierarchy, in creation
// order, and match base types.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "tests/core/core_test_support.h"

using namespace engine;
using coretest::Probe;

namespace {

struct Marker : Component {
  std::string label;
};
struct SpecialMarker : Marker {};

Marker& AddMarker(World& world, const std::string& name, const std::string& label, Transform* parent = nullptr) {
  Marker& m = world.CreateObject(name, parent).AddComponent<Marker>();
  m.label = label;
  return m;
}

std::vector<std::string> Labels(const std::vector<Marker*>& found) {
  std::vector<std::string> labels;
  for (Marker* m : found) labels.push_back(m->label);
  return labels;
}

}  // namespace

TEST(SceneQueries, FindOnlyActiveObjectsInCreationOrder) {
  World world;
  // Made first but switched off before its component came, so created last, when switched back on.
  GameObject& lateComer = world.CreateObject("LateComer");
  lateComer.SetActive(false);
  lateComer.AddComponent<Marker>().label = "late";
  AddMarker(world, "A", "a");
  Marker& off = AddMarker(world, "Off", "off");
  Marker& parent = AddMarker(world, "Parent", "parent");
  AddMarker(world, "Child", "child", &parent.transform());
  Marker& doomed = AddMarker(world, "Doomed", "doomed");
  world.CreateObject("Special").AddComponent<SpecialMarker>().label = "special";
  lateComer.SetActive(true);

  std::vector<Marker*> found;
  world.FindAll(found);
  EXPECT_EQ(Labels(found), (std::vector<std::string>{"a", "off", "parent", "child", "doomed", "special", "late"}));

  off.gameObject().SetActive(false);
  parent.gameObject().SetActive(false);  // takes the child with it
  world.Destroy(doomed.gameObject());     // gone for queries at once, though destroyed at the frame's end
  world.FindAll(found);
  EXPECT_EQ(Labels(found), (std::vector<std::string>{"a", "special", "late"}));
  EXPECT_EQ(world.FindFirst<Marker>()->label, "a");

  std::vector<SpecialMarker*> special;
  world.FindAll(special);
  ASSERT_EQ(special.size(), 1u);
  EXPECT_EQ(special[0]->label, "special");
}

TEST(SceneQueries, FindNothingWhenNoActiveComponentOfTheTypeExists) {
  World world;
  Marker& m = AddMarker(world, "Off", "off");
  m.gameObject().SetActive(false);
  EXPECT_EQ(world.FindFirst<Marker>(), nullptr);
  std::vector<Marker*> found{&m};
  world.FindAll(found);
  EXPECT_TRUE(found.empty()) << "the output list is cleared first";
}
