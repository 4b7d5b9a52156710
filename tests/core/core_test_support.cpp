#include "tests/core/core_test_support.h"

#include <unistd.h>

#include <fstream>

#include "engine/core/reflection.h"
#include "engine/core/world.h"

namespace coretest {

std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

std::vector<std::string> TakeJournal() {
  std::vector<std::string> taken;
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

ErrorCapture::ErrorCapture() {
  engine::Logger::SetEcho(false);
  token_ = engine::Logger::Subscribe([this](engine::LogSeverity severity, std::string_view line) {
    if (severity == engine::LogSeverity::Error) errors_.emplace_back(line);
  });
}

ErrorCapture::~ErrorCapture() {
  engine::Logger::Unsubscribe(token_);
  engine::Logger::SetEcho(true);
}

TempContent::TempContent() {
  static int made = 0;
  // The process id keeps test processes that CTest runs side by side apart.
  base_ = std::filesystem::temp_directory_path() /
          ("skelvane-core-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
  root_ = base_ / "content";
  std::filesystem::remove_all(base_);
  std::filesystem::create_directories(root_);
}

TempContent::~TempContent() {
  std::error_code ec;
  std::filesystem::remove_all(base_, ec);
}

void TempContent::Write(const std::string& relativePath, const std::string& text) const {
  std::filesystem::path file = root_ / relativePath;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

}  // namespace coretest
