/*
 * Writes events as JSON lines through a C stream. Open picks the stream, Write appends to it, and
 * Finish flushes it and reports the first failure, which the writer remembers until then.
 */
#include "app/common/trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

#include "engine/core/quoted_start.h"

namespace app {

TraceWriter::~TraceWriter() {
  // A destructor can't report a failure, so call Finish first to learn of one.
  std::string ignored;
  Finish(ignored);
}

bool TraceWriter::Open(const std::string& target, std::string& error) {
  target_ = target;
  if (target.empty()) return true;
  if (target == "-") {
    out_ = stdout;
    return true;
  }
  out_ = std::fopen(target.c_str(), "w");
  if (!out_) {
    error = "--trace: cannot write \"" + engine::QuotedStart(target) + "\": " + std::strerror(errno);
    return false;
  }
  ownsFile_ = true;
  return true;
}

void TraceWriter::Write(const std::string& ev, const nlohmann::ordered_json& fields) {
  if (!out_) return;
  nlohmann::ordered_json line;
  line["frame"] = clock_ ? clock_->frameCount : 0;
  // Milliseconds are enough to read a trace, and keep lines short and stable.
  line["t"] = clock_ ? std::round(clock_->time * 1000.0) / 1000.0 : 0.0;
  line["ev"] = ev;
  // A field named like a stamp, such as "t", would replace it.
  for (auto& [k, v] : fields.items()) line[k] = v;
  std::string s = line.dump();
  s += '\n';
  // EIO stands in when errno is 0, since a writeError_ of 0 means no failure.
  if (std::fwrite(s.data(), 1, s.size(), out_) != s.size() && writeError_ == 0) writeError_ = errno ? errno : EIO;
}

bool TraceWriter::Finish(std::string& error) {
  if (!out_) return writeError_ == 0;
  if (std::fflush(out_) != 0 && writeError_ == 0) writeError_ = errno ? errno : EIO;
  // Standard output is flushed but left open for the rest of the program.
  if (ownsFile_ && std::fclose(out_) != 0 && writeError_ == 0) writeError_ = errno ? errno : EIO;
  out_ = nullptr;
  if (writeError_ == 0) return true;
  error = "--trace: cannot write \"" + engine::QuotedStart(target_) + "\": " + std::strerror(writeError_);
  return false;
}

}  // namespace app
