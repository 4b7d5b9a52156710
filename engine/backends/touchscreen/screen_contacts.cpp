/*
 * Builds a frame's contact list from presses, moves and releases, looking contacts up by finger
 * number among those still down. Ended entries stay listed until the next BeginFrame, so the
 * reader gets to see how each one ended.
 */
#include "engine/backends/touchscreen/screen_contacts.h"

#include <algorithm>

namespace engine {

void ScreenContacts::BeginFrame() {
  std::erase_if(contacts, [](const ScreenContact& c) { return !c.down; });
  for (ScreenContact& c : contacts) c.began = false;
  backPressed = false;
  anyKeyPressed = false;
}

ScreenContact* ScreenContacts::Touching(int fingerId) {
  for (ScreenContact& c : contacts)
    if (c.down && c.fingerId == fingerId) return &c;
  return nullptr;
}

bool ScreenContacts::IsDown(int fingerId) const {
  return std::any_of(contacts.begin(), contacts.end(),
                     [&](const ScreenContact& c) { return c.down && c.fingerId == fingerId; });
}

void ScreenContacts::Press(int fingerId, Vec2 position) {
  if (ScreenContact* c = Touching(fingerId)) {
    c->position = position;
    return;
  }
  // Finger 0 pressed, released and pressed again in a first frame gives two entries, with
  // identities 2^48 and 2^48 + 1.
  contacts.push_back({fingerId, nextIdentity_++, position, true, true, false});
}

void ScreenContacts::Move(int fingerId, Vec2 position) {
  if (ScreenContact* c = Touching(fingerId)) c->position = position;
}

void ScreenContacts::Release(int fingerId, Vec2 position) {
  if (ScreenContact* c = Touching(fingerId)) {
    c->position = position;
    c->down = false;
  }
}

void ScreenContacts::CancelAll() {
  for (ScreenContact& c : contacts)
    if (c.down) {
      c.down = false;
      c.cancelled = true;
    }
}

}  // namespace engine
