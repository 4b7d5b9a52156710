#include "app/common/trace.h"

#include <cerrno>
#include <cmath>
#include <cstring>

namespace app {

TraceWriter::~TraceWriter() {
  if (out_) std::fflush(out_);
  if (ownsFile_ && out_) std::fclose(out_);
}

bool TraceWriter::Open(const std::string& target, std::string& error) {
  if (target.empty()) return true;
  if (target == "-") {
    out_ = stdout;
    return true;
  }
  out_ = std::fopen(target.c_str(), "w");
  if (!out_) {
    error = "--trace: cannot write \"" + target + "\": " + std::strerror(errno);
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
  for (auto& [k, v] : fields.items()) line[k] = v;
  std::string s = line.dump();
  s += '\n';
  std::fwrite(s.data(), 1, s.size(), out_);
}

}  // namespace app
