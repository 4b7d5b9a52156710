#pragma once
// The event trace of a run: one JSON object a line, each with "frame", "t" (game time in seconds) and
// "ev", then the event's own fields. Testers read it; its field names never change once written.
#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/time.h"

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

  // Each line is stamped with this clock's frame and game time as they stand when it is written, so
  // an event raised inside a frame carries that frame. Until set, lines read frame 0 at time 0.
  void SetClock(const engine::Time* clock) { clock_ = clock; }
  // `fields` is an object whose entries follow "frame", "t" and "ev" in the line.
  void Write(const std::string& ev, const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
  // Writes out what is buffered and closes the trace; false with `error` if any line of it could not
  // be written (a full disk, a closed pipe), so a run never reports success with a trace cut short.
  bool Finish(std::string& error);

 private:
  FILE* out_ = nullptr;
  std::string target_;
  int writeError_ = 0;  // errno of the first failed write
  bool ownsFile_ = false;
  const engine::Time* clock_ = nullptr;
};

}  // namespace app
