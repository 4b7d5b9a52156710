#pragma once
// The event trace of a run: one JSON object a line, each with "frame", "t" (game time in seconds) and
// "ev", then the event's own fields. Testers read it; its field names never change once written.
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

namespace app {

class TraceWriter {
 public:
  TraceWriter() = default;
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // "-" writes to standard output; empty writes nothing. False with `error` if the file cannot be made.
  bool Open(const std::string& target, std::string& error);
  bool Enabled() const { return out_ != nullptr; }

  // Frame and game time of the events that follow.
  void SetClock(uint64_t frame, double gameTime) {
    frame_ = frame;
    time_ = gameTime;
  }
  // `fields` is an object whose entries follow "frame", "t" and "ev" in the line.
  void Write(const std::string& ev, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());

 private:
  FILE* out_ = nullptr;
  bool ownsFile_ = false;
  uint64_t frame_ = 0;
  double time_ = 0;
};

}  // namespace app
