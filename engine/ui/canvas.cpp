/*
 * Tracks active canvases and holds one shared UiScreen, which keeps its defaults until SetScreen
 * replaces it.
 */
#include "engine/ui/canvas.h"

#include "engine/core/context.h"

#include "engine/core/active_list.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

ActiveList<Canvas>& List() {
  static InContext<ActiveList<Canvas>> list;
  return list();
}

UiScreen& ScreenState() {
  static InContext<UiScreen> screen;
  return screen();
}

}  // namespace

// Climbs through every ancestor, so plain objects between two canvases do not make the inner one a
// root; its own object is not tested.
bool Canvas::IsRoot() const {
  for (Transform* t = transform().Parent(); t; t = t->Parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

std::span<Canvas* const> Canvas::Active() { return List().Items(); }
void Canvas::SetScreen(const UiScreen& screen) { ScreenState() = screen; }
const UiScreen& Canvas::Screen() { return ScreenState(); }
void Canvas::OnActivate() { List().Add(this); }
void Canvas::OnDeactivate() { List().Remove(this); }

}  // namespace engine
