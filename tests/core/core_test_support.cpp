/*
 * Holds the one journal that all probes write to and the helpers that register and build probes.
 * The journal outlives each test, so a test empties it before the part it checks.
 */
#include "tests/core/core_test_support.h"

#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace coretest {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

std::vector<std::string> TakeJournal() {
  std::vector<std::string> taken;
  // The swap hands over the lines and leaves an empty journal in one step.
  taken.swap(Journal());
  return taken;
}

void RegisterProbe() {
  static const bool registered = [] {
    engine::TypeRegistry::Global()
        .Component<Probe>("Probe")
        .Field("Label", &Probe::label)
        .Operation("Ping", &Probe::Ping)
        .Operation("Pong", &Probe::Pong)
        .Operation("Say", &Probe::Say);
    return true;
  }();
  (void)registered;
}

Probe& MakeProbe(engine::World& world, const std::string& name, const std::string& label) {
  RegisterProbe();
  return world.CreateObject(name).AddComponent<Probe>(label);
}

}  // namespace coretest
