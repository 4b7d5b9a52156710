#pragma once
// What the input tests share: raw frames written as lists of contacts, and a frame's touches written
// as one line of text, so that a sequence of frames reads as a table.
#include <initializer_list>
#include <ostream>
#include <string>

#include "engine/input/input.h"
#include "engine/input/raw_input.h"

namespace engine {
// For readable failures: GoogleTest finds it beside the type.
inline void PrintTo(TouchPhase phase, std::ostream* out) { *out << ToString(phase); }
}  // namespace engine

namespace inputtest {

// A contact in a raw frame: down unless `lifted`.
struct Contact {
  int64_t id;
  engine::Vec2 at;
  bool lifted = false;
};

engine::RawInputFrame Frame(std::initializer_list<Contact> contacts);

// "<finger>:<Phase>(<x>,<y>)" for each touch, in the Input's order, separated by spaces; "" for none.
std::string Describe(const engine::Input& input);

}  // namespace inputtest
