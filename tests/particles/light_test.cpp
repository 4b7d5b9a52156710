// The shadow preference reaches every light, also one that is switched off when it changes.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/effects/light.h"

namespace engine {
namespace {

TEST(Lights, TheShadowSwitchReachesInactiveLightsAndSparesDestroyedOnes) {
  World world;
  GameObject& sun = world.CreateObject("Sun");
  Light& sunLight = sun.AddComponent<Light>();
  GameObject& torch = world.CreateObject("Torch");
  Light& torchLight = torch.AddComponent<Light>();
  torchLight.kind = LightKind::Point;
  torch.SetActive(false);
  GameObject& gone = world.CreateObject("Gone");
  gone.AddComponent<Light>();
  world.Destroy(gone);
  world.Step(0.1f);

  // Sun and the inactive Torch remain. Gone was destroyed and a step has passed, so its light must
  // have left the list.
  ASSERT_EQ(Light::All().size(), 2u);
  Light::SetShadowsOfAll(LightShadows::None);
  EXPECT_EQ(sunLight.shadows, LightShadows::None);
  EXPECT_EQ(torchLight.shadows, LightShadows::None);
  // Waking up must not bring back the shadow setting the light had before the switch.
  torch.SetActive(true);
  EXPECT_EQ(torchLight.shadows, LightShadows::None);
}

TEST(Lights, ADirectionalLightShinesAlongItsObjectsForwardAxis) {
  World world;
  GameObject& sun = world.CreateObject("Sun");
  Light& light = sun.AddComponent<Light>();
  // A quarter turn about x carries the forward axis +z to -y. No step follows, so Direction has to
  // read the transform as it stands now.
  sun.transform().localRotation = Quat::FromEulerDegrees({90, 0, 0});  // forward tipped to point down
  const Vec3 d = light.Direction();
  EXPECT_NEAR(d.y, -1.0f, 1e-4f);
  EXPECT_NEAR(d.Length(), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
