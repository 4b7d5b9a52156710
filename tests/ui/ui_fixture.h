/*
 * Gives UI tests a fresh world and short helpers to fill it with canvases, rectangles and images.
 * A test adds a canvas, hangs rectangles below it through a Placement, calls Layout, and then
 * reads the results with RectOf. Changes made after Layout show up only once it runs again.
 */
#pragma once
// Canvases built in code on a 1080x1920 screen: a canvas, rectangles placed by anchors, images on them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ui_test {

using namespace engine;

// Tests fill this by position, so the field order matters; the defaults give a centred 100x100
// box.
struct Placement {
  Vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f}, pivot{0.5f, 0.5f}, position{}, size{100, 100};
};

class UiTest : public ::testing::Test {
 protected:
  // Set anew for each test, since the screen is static and a test may change it.
  UiTest() { Canvas::SetScreen({{1080, 1920}, {{0, 0}, {1080, 1920}}}); }

  GameObject& AddCanvas(const std::string& name = "Canvas", int sortOrder = 0) {
    GameObject& o = world.CreateObject(name);
    o.AddComponent<RectTransform>();
    o.AddComponent<Canvas>().sortOrder = sortOrder;
    return o;
  }
  GameObject& AddRect(GameObject& parent, const std::string& name, const Placement& p = {}) {
    GameObject& o = world.CreateObject(name, &parent.transform());
    RectTransform& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = p.anchorMin;
    rt.anchorMax = p.anchorMax;
    rt.pivot = p.pivot;
    rt.anchoredPosition = p.position;
    rt.sizeDelta = p.size;
    return o;
  }
  Image& AddImage(GameObject& parent, const std::string& name, const Placement& p = {}) {
    return AddRect(parent, name, p).AddComponent<Image>();
  }
  static const Rect& RectOf(const GameObject& o) { return o.GetComponent<RectTransform>()->CanvasRect(); }
  void Layout() { CanvasLayout::UpdateAll(world); }

  World world;
};

}  // namespace ui_test
