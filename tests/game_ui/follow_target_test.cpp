// An interface element kept over a point of the 3-D world: its pivot goes where the main camera sees
// the target, and stays put without one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_layout.h"
#include "game/core/vell_camera.h"
#include "game/ui/battle/ui_follow_target.h"
#include "tests/game_ui/screen_fixture.h"

namespace screens_test {
namespace {

// Builds a camera, a canvas with a marker and a target in the world, but leaves the follower's
// target unset so that the test can first watch it stand still.
class FollowTargetTest : public ScreenTest {
 protected:
  FollowTargetTest() {
    engine::Canvas::SetScreen({{1080, 1920}, {{0, 0}, {1080, 1920}}});
    engine::GameObject& eye = game.Dormant("Camera");
    eye.tag = "MainCamera";
    eye.AddComponent<engine::Camera>();
    eye.transform().localPosition = {0, 10, -10};
    eye.SetActive(true);
    engine::GameObject& canvas = game.Dormant("Canvas");
    canvas.AddComponent<engine::RectTransform>();
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& marker = Element("Marker", &canvas);
    rect = marker.GetComponent<engine::RectTransform>();
    follow = &marker.AddComponent<game::UiFollowTarget>();
    follow->rect = rect;
    target = &game.Dormant("Target");
    target->transform().localPosition = {3, 0, 5};
    target->SetActive(true);
    canvas.SetActive(true);
    engine::CanvasLayout::UpdateAll(world);
  }
  // Lays the canvas out again before reading, so the answer reflects what the last frame changed.
  // The local origin of a rect is its pivot.
  engine::Vec2 Pivot() {
    engine::CanvasLayout::UpdateAll(world);
    return rect->LocalToCanvas({0, 0});
  }

  engine::RectTransform* rect = nullptr;
  game::UiFollowTarget* follow = nullptr;
  engine::GameObject* target = nullptr;
};

TEST_F(FollowTargetTest, ThePivotGoesWhereTheCameraSeesTheTargetAndStaysWithoutOne) {
  const engine::Vec2 before = Pivot();
  Seconds(1.0f / 60);
  EXPECT_EQ(Pivot().x, before.x);  // no target: left where it is
  follow->target = target;
  Seconds(1.0f / 60);
  // The size given here must match the one passed to SetScreen, or the expected point and the
  // marker's pivot would be measured on different screens.
  const engine::Vec3 seen = engine::Camera::Main()->WorldToScreenPoint(target->transform().Position(), {1080, 1920});
  EXPECT_NEAR(Pivot().x, seen.x, 0.5f);
  EXPECT_NEAR(Pivot().y, seen.y, 0.5f);
  // Guards against passing because the marker already stood at the target. The two distances are
  // added, so 30 across and 25 down count as 55 and pass.
  EXPECT_GT(std::abs(seen.x - before.x) + std::abs(seen.y - before.y), 50);  // it did move there
}

}  // namespace
}  // namespace screens_test
