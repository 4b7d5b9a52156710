/*
 * Keeps one frame's contact list: a press appends an entry, moves and releases edit that finger's
 * touching entry, and ended entries stay readable until the next BeginFrame erases them.
 */
#include "engine/backends/touchscreen/desktop_input.h"

#include <algorithm>

namespace engine {

void DesktopInput::BeginFrame() {
  std::erase_if(contacts, [](const DesktopContact& c) { return !c.down; });
  for (DesktopContact& c : contacts) c.began = false;
  backPressed = false;
  anyKeyPressed = false;
}

DesktopContact* DesktopInput::Touching(int fingerId) {
  // Ended entries are skipped, so a finger that lifted and landed again resolves to its newer
  // contact.
  for (DesktopContact& c : contacts)
    if (c.down && c.fingerId == fingerId) return &c;
  return nullptr;
}

bool DesktopInput::IsDown(int fingerId) const {
  return std::any_of(contacts.begin(), contacts.end(),
                     [&](const DesktopContact& c) { return c.down && c.fingerId == fingerId; });
}

void DesktopInput::Press(int fingerId, Vec2 position) {
  // A repeated press only moves the contact, which keeps at most one touching entry per finger id.
  if (DesktopContact* c = Touching(fingerId)) {
    c->position = position;
    return;
  }
  contacts.push_back({fingerId, position, position, true, true, false});
}

void DesktopInput::Move(int fingerId, Vec2 position) {
  if (DesktopContact* c = Touching(fingerId)) c->position = position;
}

void DesktopInput::Release(int fingerId, Vec2 position) {
  if (DesktopContact* c = Touching(fingerId)) {
    c->position = position;
    c->down = false;
  }
}

void DesktopInput::CancelAll() {
  for (DesktopContact& c : contacts)
    if (c.down) {
      c.down = false;
      c.cancelled = true;
    }
}

}  // namespace engine
