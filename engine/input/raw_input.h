#pragma once
// What an input backend reports for one frame, before any phase is worked out: the contacts down
// now, the mouse and the keys pressed. Positions are already in reference pixels from the bottom left.
// Fixed capacity, so filling one every frame never allocates.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "engine/math/math.h"

namespace engine {

struct RawContact {
  // The backend's own identity of the contact, stable while it stays down (device finger ids can be
  // large numbers); the touch model maps it to a small Touch::fingerId.
  int64_t id = 0;
  Vec2 position;  // reference pixels
  // False in the frame the contact lifted (position is where it lifted). A contact that is simply no
  // longer listed has lifted where it last was.
  bool down = true;
  // Where it touched down, when that was during this frame and it has moved since: a quick flick
  // travels far between two frames, and its touch must begin where the finger landed, not where the
  // first motion took it.
  std::optional<Vec2> downPosition;
};

enum class MouseButton : uint8_t { Left, Right, Middle };
inline constexpr int kMouseButtonCount = 3;

struct RawInputFrame {
  static constexpr int kMaxContacts = 16;

  std::array<RawContact, kMaxContacts> contacts{};
  int contactCount = 0;
  // The device took every touch away (the window lost focus, a call came in): every touch of the
  // frame before is Canceled, and this frame's contacts are ignored until they lift.
  bool cancelTouches = false;

  bool mousePresent = false;
  Vec2 mousePosition;        // reference pixels
  uint8_t mouseButtons = 0;  // bit b held: MouseButton b is down now

  bool anyKeyDown = false;   // some key went down this frame
  bool backKeyDown = false;  // the back key (Escape on a desktop) went down this frame

  // False (and nothing added) once the frame is full.
  bool AddContact(const RawContact& contact) {
    if (contactCount >= kMaxContacts) return false;
    contacts[static_cast<size_t>(contactCount++)] = contact;
    return true;
  }
  std::span<const RawContact> Contacts() const { return {contacts.data(), static_cast<size_t>(contactCount)}; }
  void Clear() { *this = RawInputFrame{}; }
};

}  // namespace engine
