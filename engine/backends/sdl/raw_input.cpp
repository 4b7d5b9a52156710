/*
 * Keeps a list of contacts that Press, Move, Release and CancelAll edit during a frame and
 * BeginFrame tidies for the next. Ended contacts stay listed until then, so a tap that starts and
 * ends within one frame can still be seen.
 */
#include "engine/backends/sdl/raw_input.h"

#include <algorithm>

namespace engine {

void RawInput::BeginFrame() {
  std::erase_if(contacts, [](const RawContact& c) { return !c.down; });
  for (RawContact& c : contacts) c.began = false;
  backPressed = false;
  anyKeyPressed = false;
}

RawContact* RawInput::Touching(int fingerId) {
  // Ended contacts are skipped because a finger lifted and pressed again in one frame has two
  // entries with the same id.
  for (RawContact& c : contacts)
    if (c.down && c.fingerId == fingerId) return &c;
  return nullptr;
}

bool RawInput::IsDown(int fingerId) const {
  return std::any_of(contacts.begin(), contacts.end(),
                     [&](const RawContact& c) { return c.down && c.fingerId == fingerId; });
}

void RawInput::Press(int fingerId, Vec2 position) {
  if (RawContact* c = Touching(fingerId)) {
    c->position = position;
    return;
  }
  contacts.push_back({fingerId, position, true, true, false});
}

void RawInput::Move(int fingerId, Vec2 position) {
  if (RawContact* c = Touching(fingerId)) c->position = position;
}

void RawInput::Release(int fingerId, Vec2 position) {
  if (RawContact* c = Touching(fingerId)) {
    c->position = position;
    c->down = false;
  }
}

void RawInput::CancelAll() {
  for (RawContact& c : contacts)
    if (c.down) {
      c.down = false;
      c.cancelled = true;
    }
}

}  // namespace engine
