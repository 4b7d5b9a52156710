/*
 * Writes a game out as lines of JSON while it is played. Open takes the script's actions into
 * memory and opens the file; after that, BeginFrame writes a frame's step line and RecordInput
 * must follow it, adding the script actions now due, then touch changes, then keys. Touches are
 * found by comparing the frame's contacts with those kept in followed_. A failed write does not
 * stop the recording: the first error stays in writeError_ until Finish reports it.
 */
#include "app/window/game_recorder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/quoted_start.h"
#include "engine/core/time.h"

namespace app {
namespace {
// As the script player: a line is due in the frame whose clock reaches its time, within this slack.
constexpr double kClockSlack = 1e-6;

// The lines of a script that the recording keeps as they are; touches, gestures and keys are
// recorded as the frames received them.
bool ActsOnTheGame(const nlohmann::json& line) {
  return line.is_object() && !line.contains("touch") && !line.contains("gesture") && !line.contains("key") &&
         !line.contains("step");
}
}  // namespace

GameRecorder::~GameRecorder() {
  std::string ignored;
  Finish(ignored);
}

bool GameRecorder::Open(const std::string& file, const std::string& inputScript, std::string& error) {
  if (!inputScript.empty()) {
    std::ifstream in(inputScript);
    if (!in) {
      error = "--record: cannot read the input script \"" + engine::QuotedStart(inputScript) + "\"";
      return false;
    }
    for (std::string text; std::getline(in, text);) {
      // With exceptions off, a malformed line parses to a discarded value, which is not an object,
      // so it is skipped without an error.
      const nlohmann::json line = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
      if (ActsOnTheGame(line) && line.contains("t") && line["t"].is_number())
        scriptActions_.emplace_back(line["t"].get<double>(), text);
    }
  }
  path_ = file;
  // Opening with "w" empties the file, so this comes after the script is read: an unreadable
  // script leaves an earlier recording intact.
  out_ = std::fopen(file.c_str(), "w");
  if (!out_) {
    error = "--record: cannot write \"" + engine::QuotedStart(file) + "\": " + std::strerror(errno);
    return false;
  }
  return true;
}

void GameRecorder::Write(const nlohmann::ordered_json& line) {
  if (!out_) return;
  const std::string text = line.dump() + "\n";
  // Zero means no error in writeError_, so EIO stands in when errno was not set.
  if (std::fwrite(text.data(), 1, text.size(), out_) != text.size() && writeError_ == 0) writeError_ = errno ? errno : EIO;
}

void GameRecorder::WriteTouch(double t, int64_t id, const char* phase, const engine::Vec2* position) {
  nlohmann::ordered_json touch;
  touch["id"] = id;
  touch["phase"] = phase;
  if (position) {
    touch["x"] = position->x;
    touch["y"] = position->y;
  }
  Write({{"t", t}, {"touch", touch}});
}

void GameRecorder::BeginFrame(double unscaledTime, const RecordedStep& step) {
  // The step the game played: the engine cuts a stalled frame to its longest, and a replay must too.
  const float played = std::min(step.seconds, engine::Time{}.maximumDeltaTime);
  nlohmann::ordered_json line{{"t", unscaledTime}, {"step", played}};
  if (const std::string focus = FocusText(step); !focus.empty()) line["focus"] = focus;
  Write(line);
}

void GameRecorder::RecordInput(const engine::Time& time, const engine::RawInputFrame& frame) {
  const double now = time.unscaledTime;
  // Actions go out in file order, and one not yet due holds back those after it: with times 2.0
  // then 1.0, both are written in the frame that reaches 2.0.
  for (; nextAction_ < scriptActions_.size() && scriptActions_[nextAction_].first <= now + kClockSlack; ++nextAction_) {
    if (!out_) continue;
    const std::string& text = scriptActions_[nextAction_].second;
    if (std::fprintf(out_, "%s\n", text.c_str()) < 0 && writeError_ == 0) writeError_ = errno ? errno : EIO;
  }

  if (frame.cancelTouches) {
    // However many contacts were followed, one canceled line is written, for the lowest contact
    // id, before all are forgotten.
    if (!followed_.empty()) WriteTouch(now, followed_.begin()->second.recordedId, "canceled", nullptr);
    followed_.clear();
    for (const engine::RawContact& c : frame.Contacts())
      if (c.down) ignored_.insert(c.id);
  } else {
    std::set<int64_t> listed;
    for (const engine::RawContact& c : frame.Contacts()) {
      listed.insert(c.id);
      if (ignored_.count(c.id)) {
        if (!c.down) ignored_.erase(c.id);
        continue;
      }
      auto f = followed_.find(c.id);
      // A contact first seen already lifted gets began and ended in the same frame and is never
      // followed, so a quick tap is not lost.
      if (f == followed_.end()) {
        const int64_t id = nextRecordedId_++;
        WriteTouch(now, id, "began", &c.position);
        if (c.down) followed_[c.id] = {id, c.position};
        else WriteTouch(now, id, "ended", &c.position);
      } else if (!c.down) {
        WriteTouch(now, f->second.recordedId, "ended", &c.position);
        followed_.erase(f);
      } else if (c.position.x != f->second.position.x || c.position.y != f->second.position.y) {
        WriteTouch(now, f->second.recordedId, "moved", &c.position);
        f->second.position = c.position;
      }
    }
    // A contact no longer listed has lifted where it last was.
    for (auto f = followed_.begin(); f != followed_.end();) {
      if (listed.count(f->first)) {
        ++f;
        continue;
      }
      WriteTouch(now, f->second.recordedId, "ended", nullptr);
      f = followed_.erase(f);
    }
    // Without this, a contact that vanished unlifted would stay ignored, and a later touch reusing
    // its id would go unrecorded.
    std::erase_if(ignored_, [&](int64_t id) { return !listed.count(id); });
  }
  if (frame.anyKeyDown) Write({{"t", now}, {"key", "any"}});
  if (frame.backKeyDown) Write({{"t", now}, {"key", "back"}});
}

// Once the file is closed, or if none was opened, this only repeats the outcome and leaves `error`
// untouched, so the destructor may call it again.
bool GameRecorder::Finish(std::string& error) {
  if (!out_) return writeError_ == 0;
  // Output is buffered, so a full disk may show up only here or in fclose.
  if (std::fflush(out_) != 0 && writeError_ == 0) writeError_ = errno ? errno : EIO;
  if (std::fclose(out_) != 0 && writeError_ == 0) writeError_ = errno ? errno : EIO;
  out_ = nullptr;
  if (writeError_ == 0) return true;
  error = "--record: cannot write \"" + engine::QuotedStart(path_) + "\": " + std::strerror(writeError_);
  return false;
}

}  // namespace app
