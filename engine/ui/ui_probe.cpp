/*
 * Answers questions about the laid-out interface without sending it any events. Both CheckTap and
 * Dump bring the layout up to date first, then judge alpha and interactability through the same
 * two methods, so their answers agree. CheckTap adds a raycast at the element's centre; Dump walks
 * down each screen canvas and writes an entry per shown element.
 */
#include "engine/ui/ui_probe.h"

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_raycaster.h"

namespace engine {
namespace {

bool IsAtOrBelow(const GameObject* object, const GameObject* ancestor) {
  for (const Transform* t = &object->transform(); t; t = t->Parent())
    if (&t->gameObject() == ancestor) return true;
  return false;
}

std::string Quoted(std::string_view path) { return "\"" + std::string(path) + "\""; }

float Rounded(float v) { return std::round(v * 100.0f) / 100.0f; }

void DumpTree(GameObject& object, nlohmann::ordered_json& out) {
  // Testing the object's own flag is enough, as an inactive parent ends the walk before its
  // children.
  if (!object.ActiveSelf()) return;
  const RectTransform* rt = object.GetComponent<RectTransform>();
  // An object that fails here is left out, but its children are still visited: a transparent
  // graphic can have visible ones.
  if (rt && !rt->CanvasRect().IsEmpty() && UiProbe::EffectiveAlpha(object) > 0) {
    const Rect& r = rt->CanvasRect();
    nlohmann::ordered_json e;
    e["path"] = object.Path();
    e["rect"] = {Rounded(r.min.x), Rounded(r.min.y), Rounded(r.Width()), Rounded(r.Height())};
    if (const Text* text = object.GetComponent<Text>()) e["text"] = text->text();
    e["alpha"] = Rounded(UiProbe::EffectiveAlpha(object));
    e["interactable"] = UiProbe::IsInteractable(object);
    out.push_back(std::move(e));
  }
  // A group at zero makes the product zero for everything below, so the branch can be skipped.
  if (const CanvasGroup* g = object.GetComponent<CanvasGroup>(); g && g->alpha <= 0) return;
  for (Transform* child : object.transform().Children()) DumpTree(child->gameObject(), out);
}

}  // namespace

float UiProbe::EffectiveAlpha(const GameObject& object) {
  // Groups of 0.5 and 0.8 over a graphic with colour alpha 0.5 and tint alpha 1 give 0.2. Graphics
  // on the parents do not count.
  float alpha = 1;
  for (const Transform* t = &object.transform(); t; t = t->Parent())
    if (const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>()) alpha *= g->alpha;
  if (const Graphic* graphic = object.GetComponent<Graphic>()) alpha *= graphic->color.a * graphic->tint.a;
  return alpha;
}

bool UiProbe::IsInteractable(const GameObject& object) {
  // A control's own answer is final; the groups are walked only without one.
  if (const Selectable* s = object.GetComponent<Selectable>()) return s->IsInteractable();
  for (const Transform* t = &object.transform(); t; t = t->Parent())
    if (const CanvasGroup* g = t->gameObject().GetComponent<CanvasGroup>(); g && !g->interactable) return false;
  return true;
}

TapCheck UiProbe::CheckTap(World& world, std::string_view path) {
  CanvasLayout::UpdateAll(world);
  TapCheck check;
  GameObject* o = world.FindObject(std::string(path));
  // The checks run in order and the first failure gives the reason; the position is filled in only
  // once a rectangle is known.
  if (!o) return {false, "no interface element " + Quoted(path), {}};
  if (!o->ActiveInHierarchy()) return {false, Quoted(path) + " is not active", {}};
  const RectTransform* rt = o->GetComponent<RectTransform>();
  if (!rt || rt->CanvasRect().IsEmpty()) return {false, Quoted(path) + " has no rectangle to tap", {}};
  check.at = rt->CanvasRect().Center();
  if (EffectiveAlpha(*o) <= 0) return {false, Quoted(path) + " is transparent", check.at};
  if (!IsInteractable(*o)) return {false, Quoted(path) + " is not interactable", check.at};
  UiRaycaster raycaster;
  const Graphic* hit = raycaster.Raycast(world, check.at);
  if (!hit) return {false, Quoted(path) + " takes no touches at its centre", check.at};
  // A hit on a child, such as a button's label, counts as the element; a hit on its parent is
  // reported as covering it.
  if (!IsAtOrBelow(&hit->gameObject(), o))
    return {false, Quoted(path) + " is covered by " + Quoted(hit->gameObject().Path()), check.at};
  check.ok = true;
  return check;
}

nlohmann::ordered_json UiProbe::Dump(World& world) {
  CanvasLayout::UpdateAll(world);
  std::vector<Canvas*> canvases;
  CanvasLayout::RootCanvases(world, canvases);
  nlohmann::ordered_json elements = nlohmann::ordered_json::array();
  for (Canvas* c : canvases)
    if (c->renderMode == CanvasRenderMode::ScreenSpace) DumpTree(c->gameObject(), elements);
  nlohmann::ordered_json out;
  out["elements"] = std::move(elements);
  return out;
}

}  // namespace engine
