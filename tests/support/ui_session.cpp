/*
 * Collects taps and keys as timed JSON lines, plays them through one simulator run and answers
 * questions from the screen dump it leaves. Tap, Key, Wait and At only move the session's clock
 * and add to the script; nothing happens until Run. The script is kept, so a second Run replays it
 * from the start.
 */
#include "tests/support/ui_session.h"

#include <fmt/format.h>

#include <algorithm>

namespace testsupport {

namespace fs = std::filesystem;

SampleScreenContent::SampleScreenContent() {
  fs::copy_file(fs::path(SKELVANE_SOURCE_DIR) / "tests/support/sample_screen/SampleScreen.json",
                Path() / "scenes/SampleScreen.json");
  Write("scenes/scenes.json", R"({"scenes": ["SampleScreen"]})");
}

// A content copy of the session's own is held as a member, so its folder lasts as long as the
// session.
UiSession::UiSession(fs::path content, fs::path saveDir) : content_(std::move(content)), saveDir_(std::move(saveDir)) {
  if (content_.empty()) {
    ownContent_ = std::make_unique<SampleScreenContent>();
    content_ = ownContent_->Path();
  }
}

UiSession& UiSession::Tap(const std::string& path) {
  script_ += Json{{"t", now_}, {"ui", "tap"}, {"path", path}}.dump() + "\n";
  return Wait(0.25);
}

UiSession& UiSession::Key(const std::string& key) {
  script_ += Json{{"t", now_}, {"key", key}}.dump() + "\n";
  return Wait(0.25);
}

UiSession& UiSession::Wait(double seconds) {
  now_ += seconds;
  return *this;
}

// An earlier time is ignored, which keeps the script in time order.
UiSession& UiSession::At(double t) {
  now_ = std::max(now_, t);
  return *this;
}

const SimOutput& UiSession::Run(std::vector<std::string> args) {
  const fs::path input = folder_.Write("input.jsonl", script_);
  const fs::path dump = folder_ / "dump.json";
  // Without this, a run that wrote no dump would be read as the previous run's screen.
  fs::remove(dump);
  // After a single Tap the clock is at 0.75, so the run lasts 1.75 seconds.
  if (std::find(args.begin(), args.end(), "--max-seconds") == args.end())
    args.insert(args.end(), {"--max-seconds", fmt::format("{}", now_ + 1)});
  args.insert(args.end(), {"--input", input.string(), "--ui-dump", dump.string()});
  output_ = RunSim({args, content_, saveDir_});
  const std::string text = ReadFile(dump);
  dump_ = text.empty() ? Json() : Json::parse(text);
  return output_;
}

// The pointer leads into dump_ and is good only until the next Run.
const Json* UiSession::Element(const std::string& path) const {
  if (!dump_.is_object()) return nullptr;
  for (const Json& e : dump_["elements"])
    if (e["path"] == path) return &e;
  return nullptr;
}

bool UiSession::IsShown(const std::string& path) const { return Element(path) != nullptr; }

std::string UiSession::Text(const std::string& path) const {
  const Json* e = Element(path);
  return e && e->contains("text") ? (*e)["text"].get<std::string>() : "";
}

}  // namespace testsupport
