// The topmost touch target under a point: overlays, groups that let touches through, masks, filters.
#include "engine/ui/canvas_group.h"
#include "engine/ui/hit_filter.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_raycaster.h"
#include "tests/ui/ui_fixture.h"

namespace ui_test {
namespace {

class RaycastTest : public UiTest {
 protected:
  // Anchors and pivot at the middle of the 1080x1920 canvas put the 200x100 button at (440, 910)
  // to (640, 1010), which holds the tests' point (540, 960) but not (100, 100).
  RaycastTest() : canvas(AddCanvas()), button(AddImage(canvas, "Button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}})) {}
  std::string HitAt(Vec2 p) {
    // Tests add and change objects between probes, so the rectangles are laid out anew before each
    // raycast.
    Layout();
    Graphic* g = raycaster.Raycast(world, p);
    return g ? g->gameObject().Path() : "none";
  }

  // Must stay declared before button: members are built in this order, and button's initialiser
  // passes canvas as the parent.
  GameObject& canvas;
  Image& button;
  UiRaycaster raycaster;
};

TEST_F(RaycastTest, TheLastDrawnTargetWinsAndPointsOutsideHitNothing) {
  EXPECT_EQ(HitAt({540, 960}), "Canvas/Button");
  EXPECT_EQ(HitAt({100, 100}), "none");
  // Anchors at the parent's corners with a zero size delta make the label cover the whole button.
  AddImage(button.gameObject(), "Label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  EXPECT_EQ(HitAt({540, 960}), "Canvas/Button/Label");
  button.gameObject().transform().Find("Label")->gameObject().GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(HitAt({540, 960}), "Canvas/Button");
}

TEST_F(RaycastTest, AnOverlayBlocksUnlessItsGroupLetsTouchesThrough) {
  Image& overlay = AddImage(canvas, "Overlay", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  overlay.color = {0, 0, 0, 0};  // invisible, yet it still takes the touch
  EXPECT_EQ(HitAt({540, 960}), "Canvas/Overlay");
  overlay.gameObject().AddComponent<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(HitAt({540, 960}), "Canvas/Button");
  overlay.gameObject().SetActive(false);
  EXPECT_EQ(HitAt({540, 960}), "Canvas/Button");
}

TEST_F(RaycastTest, AHigherCanvasCoversALowerOne) {
  GameObject& popup = AddCanvas("Popup", 10);
  AddImage(popup, "Dim", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  EXPECT_EQ(HitAt({540, 960}), "Popup/Dim");
  popup.GetComponent<Canvas>()->sortOrder = -1;
  EXPECT_EQ(HitAt({540, 960}), "Canvas/Button");
}

TEST_F(RaycastTest, RowsScrolledOutOfAMaskCannotBeTapped) {
  GameObject& viewport = AddRect(canvas, "Viewport", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {400, 200}});
  viewport.AddComponent<RectMask>();
  // The row spans y 150 to 250 but the mask ends at 200, so y 180 lies in both and y 220 only in
  // the row. At x 200 the button, which starts at 440, cannot take the touch instead.
  AddImage(viewport, "Row", {{0, 0}, {0, 0}, {0, 0}, {0, 150}, {400, 100}});
  EXPECT_EQ(HitAt({200, 180}), "Canvas/Viewport/Row");
  EXPECT_EQ(HitAt({200, 220}), "none");
}

TEST_F(RaycastTest, AHoleInAnOverlayLetsTheTouchReachWhatIsUnderIt) {
  Image& overlay = AddImage(canvas, "Overlay", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
  // The hole is the button's own rectangle, so only a touch inside it passes the overlay.
  overlay.gameObject().AddComponent<HoleHitFilter>().hole = button.gameObject().GetComponent<RectTransform>();
  EXPECT_EQ(HitAt({540, 960}), "Canvas/Button");
  EXPECT_EQ(HitAt({100, 100}), "Canvas/Overlay");
}

}  // namespace
}  // namespace ui_test
