/*
 * Each event is built as a JSON object, dumped to one line and appended to a file that is opened
 * on the first event and closed by the destructor. Subscribers are told last, whether or not the
 * write worked.
 */
#include "platform/analytics/json_lines_analytics.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/log.h"
#include "platform/device/clock.h"

namespace platform {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, const Clock& clock)
    : path_(std::move(file)), clock_(clock) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
  if (file_) std::fclose(file_);
}

void JsonLinesAnalytics::CustomEvent(std::string_view name, const AnalyticsParams& params) {
  nlohmann::json line;
  line["time"] = FormatUtcTime(clock_.UtcNow());
  line["name"] = name;
  nlohmann::json& fields = line["params"] = nlohmann::json::object();
  // The visit stores each value in its own JSON type, so the integer 3 is written as 3 and a
  // string is quoted.
  for (const auto& [key, value] : params) std::visit([&fields, &key = key](const auto& v) { fields[key] = v; }, value);
  std::string text = line.dump() + "\n";

  if (!file_) {
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    // Append mode keeps the lines of earlier runs.
    file_ = std::fopen(path_.c_str(), "ae");
  }
  bool written = file_ && std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fflush(file_) == 0;
  // Only the logging stops after the first failure; a file that did not open is tried again on
  // each event.
  if (!written && !failureLogged_) {
    engine::LogError("Analytics events cannot be written to {}: {}", path_.string(), std::strerror(errno));
    failureLogged_ = true;
  }
  events_.Notify({name, params});
}

}  // namespace platform
