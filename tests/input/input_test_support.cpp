/*
 * Builds the raw frames a test feeds in, turning `lifted` into the opposite flag that AddContact
 * takes, and prints the touches that come out by finger, phase and position.
 */
#include "tests/input/input_test_support.h"

#include <fmt/format.h>

namespace inputtest {

engine::RawInputFrame Frame(std::initializer_list<Contact> contacts) {
  engine::RawInputFrame frame;
  for (const Contact& c : contacts) frame.AddContact({c.id, c.at, !c.lifted});
  return frame;
}

std::string Describe(const engine::Input& input) {
  std::string text;
  for (const engine::Touch& t : input.Touches()) {
    if (!text.empty()) text += ' ';
    text += fmt::format("{}:{}({},{})", t.fingerId, engine::ToString(t.phase), t.position.x, t.position.y);
  }
  return text;
}

}  // namespace inputtest
