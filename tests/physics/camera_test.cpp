/*
 * Checks that a camera turns pixels into rays and world points into pixels consistently, by
 * sending those rays through the physics scene. The fixture sets one tagged camera above a ground
 * box and three spheres, and steps once before the tests cast rays. Further tests cover which
 * camera counts as the main one as tags, active states and the current world change, and the error
 * logged for a lens with its clip planes in the wrong order.
 */
#include "engine/camera/camera.h"

#include "engine/core/log.h"
#include "tests/physics/physics_scene.h"
#include "tests/support/log_capture.h"

namespace physics_test {
namespace {

constexpr Vec2 kScreen{1080, 1920};

// A battle-like view: the camera above and behind the field, looking down at it.
class CameraOverField : public PhysicsScene {
 protected:
  // Built by a member initializer, which works because the PhysicsScene base is complete by then.
  // The camera therefore exists before SetUp runs.
  Camera& camera = MakeCamera();
  void SetUp() override {
    // Centred at -0.5 with a height of 1, so its top lies at y = 0, the height expected of a
    // ground hit.
    AddBox("Ground", {0, -0.5f, 0}, {60, 1, 60});
    AddSphere("Near", {-2, 1, 0}, 0.8f, true, 8);
    AddSphere("Far", {3, 1, 12}, 0.8f, true, 8);
    AddSphere("Behind", {0, 1, -30}, 0.8f, true, 8);
    Step();
  }
  Camera& MakeCamera() {
    GameObject& o = Object("Camera", {0, 14, -16});
    o.tag = kMainCameraTag;
    o.transform().LookAt({0, 0, 4});
    Camera& c = o.AddComponent<Camera>();
    c.fieldOfView = 50;
    return c;
  }
};

TEST_F(CameraOverField, ATouchOnAnInvaderDrawnOnScreenHitsIt) {
  for (const char* name : {"Near", "Far"}) {
    Vec3 center = world.FindObject(name)->transform().Position();
    Vec3 onScreen = camera.WorldToScreenPoint(center, kScreen);
    ASSERT_GT(onScreen.z, 0) << name << " is in front of the camera";
    Ray ray = camera.ScreenPointToRay({onScreen.x, onScreen.y}, kScreen);
    EXPECT_NEAR(ray.direction.Length(), 1, 1e-5f);
    // The mask limits the ray to layer 8, where the spheres are, so the ground cannot be the hit.
    std::optional<RaycastHit> hit = physics.Raycast(ray, 1000, LayerMask::Of({8}));
    ASSERT_TRUE(hit) << name;
    EXPECT_EQ(hit->collider->gameObject().name, name);
    EXPECT_NEAR(Distance(hit->point, center), 0.8f, 1e-3f) << "on the sphere's surface";
    EXPECT_LT(Dot(hit->normal, ray.direction), 0) << "facing the camera";
  }
}

TEST_F(CameraOverField, ATouchBetweenInvadersFindsTheGroundAndTheSkyNothing) {
  // The middle column, low on the screen: pixel y grows upwards, as the top row 1919 used below
  // for the sky shows.
  Ray ground = camera.ScreenPointToRay({540, 300}, kScreen);
  std::optional<RaycastHit> hit = physics.Raycast(ground);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject().name, "Ground");
  EXPECT_NEAR(hit->point.y, 0, 1e-3f);
  // The same point projects back to the pixel touched.
  Vec3 back = camera.WorldToScreenPoint(hit->point, kScreen);
  EXPECT_NEAR(back.x, 540, 0.05f);
  EXPECT_NEAR(back.y, 300, 0.05f);
  EXPECT_FALSE(physics.Raycast(camera.ScreenPointToRay({540, 1919}, kScreen)));
}

TEST_F(CameraOverField, TheMainCameraIsTheActiveOneTaggedSo) {
  EXPECT_EQ(Camera::Main(), &camera);
  GameObject& other = Object("Other camera", {0, 0, 0});
  other.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &camera) << "an untagged camera is not the main one";
  other.tag = kMainCameraTag;
  EXPECT_EQ(Camera::Main(), &camera) << "the one made first wins";
  // Leaves the later camera as the only active one with the tag; making the first active again
  // restores its precedence.
  camera.gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), other.GetComponent<Camera>());
  other.SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  camera.gameObject().SetActive(true);
  EXPECT_EQ(Camera::Main(), &camera);
  {
    World elsewhere;  // now the current world, which has no camera
    EXPECT_EQ(Camera::Main(), nullptr);
  }
}

TEST_F(PhysicsScene, ALensWhoseFarPlaneIsNotBeyondItsNearPlaneIsReported) {
  testsupport::LogCapture log;
  GameObject& o = world.CreateObject("Lens");
  // Kept inactive until both planes are set, so activation meets the finished pair of 10 and 5.
  o.SetActive(false);
  Camera& c = o.AddComponent<Camera>();
  c.nearClipPlane = 10;
  c.farClipPlane = 5;
  o.SetActive(true);
  const std::vector<std::string> errors = log.Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Lens"), std::string::npos);
  EXPECT_NE(errors[0].find("FarClipPlane"), std::string::npos);
}

}  // namespace
}  // namespace physics_test
