/*
 * Turns each frame's touches into handler calls on UI components, keeping one Pointer slot per
 * finger id between frames. Step refreshes the layout, then passes each touch by its phase to
 * Began, Moved or Ended. Began resets the slot and fills it from a raycast; Moved and Ended run
 * only while the slot is down, so a touch must have begun here first. Handlers are found by
 * walking up the parents from the hit graphic.
 */
#include "engine/ui/ui_event_system.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_handlers.h"

namespace engine {
namespace {

// The nearest object from `start` up its parents with an active component implementing H.
template <typename H>
GameObject* HandlerAbove(GameObject* start) {
  for (GameObject* o = start; o; o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr) {
    if (!o->ActiveInHierarchy()) continue;
    for (const auto& c : o->Components())
      if (dynamic_cast<H*>(c.get())) return o;
  }
  return nullptr;
}

// Calls `send` on every component of `object` implementing H; components may change the object's
// list while they hear it, so it is read by index.
template <typename H, typename F>
void SendTo(GameObject* object, F send) {
  if (!object || !object->ActiveInHierarchy()) return;
  for (size_t i = 0; i < object->Components().size(); ++i)
    if (auto* h = dynamic_cast<H*>(object->Components()[i].get())) send(*h);
}

bool IsAtOrBelow(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* o = object; o; o = o->transform().Parent() ? &o->transform().Parent()->gameObject() : nullptr)
    if (o == ancestor) return true;
  return false;
}

}  // namespace

// Ids outside the slot array answer false. The flag needs only a hit graphic, not a handler, and
// Ended clears it with the rest of the slot.
bool UiEventSystem::OverUi(int fingerId) const {
  return fingerId >= 0 && fingerId < Input::kMaxTouches && pointers_[static_cast<size_t>(fingerId)].overUi;
}

void UiEventSystem::Step(World& world, FramePhase phase) {
  if (phase != FramePhase::Input) return;
  // Raycasts read the rectangles of the last layout, so it must be current before a touch is
  // handled.
  CanvasLayout::UpdateAll(world);
  for (const Touch& touch : Input::Current().Touches()) {
    if (touch.fingerId < 0 || touch.fingerId >= Input::kMaxTouches) continue;
    Pointer& p = pointers_[static_cast<size_t>(touch.fingerId)];
    PointerEvent event{touch.fingerId, touch.position, p.pressPosition, touch.deltaPosition, touch.deltaTime};
    switch (touch.phase) {
      case TouchPhase::Began:
        // The event was built with the slot's old press position, which Began replaces only later.
        event.pressPosition = touch.position;
        Began(world, p, event);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (p.down) Moved(p, event);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        if (p.down) Ended(world, p, event, touch.phase == TouchPhase::Canceled);
        break;
    }
  }
}

void UiEventSystem::Began(World& world, Pointer& p, const PointerEvent& event) {
  p = {};
  p.down = true;
  p.pressPosition = event.position;
  Graphic* hit = raycaster_.Raycast(world, event.position);
  p.overUi = hit != nullptr;
  if (!hit) return;
  GameObject* target = &hit->gameObject();
  GameObject* down = HandlerAbove<PointerDownHandler>(target);
  GameObject* click = HandlerAbove<PointerClickHandler>(target);
  // The press goes to the nearer of the two, as a button's label passes its press to the button.
  GameObject* pressed = down && (!click || IsAtOrBelow(down, click)) ? down : click;
  p.pressed = pressed;
  p.dragTarget = HandlerAbove<DragHandler>(target);
  p.eligibleForClick = click != nullptr;
  SendTo<PointerDownHandler>(down, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
}

void UiEventSystem::Moved(Pointer& p, const PointerEvent& event) {
  if (!p.dragging) {
    const Vec2 d = event.position - p.pressPosition;
    // Squared lengths spare a root: at a threshold of 20, a move of (12, 16) gives 400 and starts
    // the drag, while (12, 15) gives 369 and does not.
    if (d.x * d.x + d.y * d.y < dragThreshold * dragThreshold) return;
    p.dragging = true;
    // The click is lost even when no drag handler was found.
    p.eligibleForClick = false;
    SendTo<DragHandler>(p.dragTarget.Get(), [&](DragHandler& h) { h.OnBeginDrag(event); });
  }
  // Stationary touches also come here and must not send an empty move.
  if (event.delta.x != 0 || event.delta.y != 0)
    SendTo<DragHandler>(p.dragTarget.Get(), [&](DragHandler& h) { h.OnDrag(event); });
}

void UiEventSystem::Ended(World& world, Pointer& p, const PointerEvent& event, bool cancelled) {
  GameObject* pressed = p.pressed.Get();
  SendTo<PointerUpHandler>(pressed, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
  if (!cancelled && p.eligibleForClick && pressed) {
    Graphic* hit = raycaster_.Raycast(world, event.position);
    GameObject* click = hit ? HandlerAbove<PointerClickHandler>(&hit->gameObject()) : nullptr;
    // When a down handler below the click handler took the press, `pressed` differs from `click`,
    // so the click handler above `pressed` is compared too.
    if (click == pressed || (click && HandlerAbove<PointerClickHandler>(pressed) == click))
      SendTo<PointerClickHandler>(click, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
  }
  if (p.dragging) SendTo<DragHandler>(p.dragTarget.Get(), [&](DragHandler& h) { h.OnEndDrag(event); });
  p = {};
}

}  // namespace engine
