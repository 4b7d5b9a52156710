#include "platform/sqlite/damaged_store_handler.h"

#include <cstdio>
#include <system_error>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "platform/device/clock.h"
#include "platform/dialogs/toast_service.h"
#include "platform/files/durable_file.h"

namespace platform {
namespace {

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
  std::filesystem::path out = path;
  out += std::string(suffix);
  return out;
}

// The notice with its "{0}" replaced; a notice without one gets the detail after it.
std::string FillIn(std::string_view notice, std::string_view detail) {
  const size_t at = notice.find("{0}");
  if (at == std::string_view::npos) return fmt::format("{} ({})", notice, detail);
  return fmt::format("{}{}{}", notice.substr(0, at), detail, notice.substr(at + 3));
}

}  // namespace

DamagedStoreHandler::DamagedStoreHandler(const Clock& clock, ToastService& toasts, StoreNotices notices)
    : clock_(clock), toasts_(toasts), notices_(std::move(notices)) {}

std::filesystem::path DamagedStoreHandler::MoveAside(const std::filesystem::path& file, std::string_view what,
                                                     std::string_view reason, bool tellPlayer) {
  std::error_code ec;
  // Two failures within one second (or a clock held still by a test) must not overwrite a backup.
  std::string stamp = ".damaged-" + FormatCompactUtcTime(clock_.UtcNow());
  std::filesystem::path backup = WithSuffix(file, stamp);
  for (int n = 2; std::filesystem::exists(backup, ec); ++n) backup = WithSuffix(file, stamp + "-" + std::to_string(n));

  bool moved = std::rename(file.c_str(), backup.c_str()) == 0;
  if (moved) {
    // The companions follow SQLite's naming, so the backup opens with its last commits in place.
    for (const char* companion : {"-wal", "-shm"}) {
      std::filesystem::path from = WithSuffix(file, companion);
      if (std::filesystem::exists(from, ec)) std::rename(from.c_str(), WithSuffix(backup, companion).c_str());
    }
    std::string error;
    if (!SyncFolder(file.parent_path(), error)) engine::LogWarning("{}", error);
    engine::LogWarning("The {} ({}) could not be used: {}. It was moved aside to {}; the game goes on without what could not be kept.",
                       what, file.string(), reason, backup.string());
    if (tellPlayer) toasts_.ShowToast(notices_.damagedToast, ToastDuration::Long);
  } else {
    engine::LogError("The {} ({}) could not be used: {}, and could not be moved aside.", what, file.string(), reason);
    backup.clear();
  }
  return backup;
}

void DamagedStoreHandler::ReportUnavailable(const std::filesystem::path& file, std::string_view what,
                                            std::string_view reason) {
  engine::LogError("The {} ({}) cannot be opened: {}. This session's changes to it will not be kept.", what,
                   file.string(), reason);
  toasts_.ShowToast(notices_.unavailableToast, ToastDuration::Long);
  failures_.push_back(fmt::format("the {} cannot be opened: {}", what, reason));
  failing_.emplace(what);
}

void DamagedStoreHandler::ReportSalvaged(std::string_view what, const std::filesystem::path& backup,
                                         const std::vector<std::string>& lost, bool keptAny) {
  if (lost.empty()) {
    engine::LogWarning("Every entry of the {} was kept from the damaged file {}.", what, backup.string());
    return;
  }
  // A toast is read at a glance: the first few, and how many more.
  constexpr size_t kNamed = 3;
  std::string list;
  for (size_t i = 0; i < lost.size() && i < kNamed; ++i) list += (i ? ", " : "") + lost[i];
  if (lost.size() > kNamed) list += fmt::format(" and {} more", lost.size() - kNamed);
  engine::LogWarning("The {} kept every entry it could trust from {}; reset to their defaults: {}.", what,
                     backup.string(), fmt::join(lost, ", "));
  toasts_.ShowToast(keptAny ? FillIn(notices_.salvagedToast, list) : notices_.damagedToast, ToastDuration::Long);
}

void DamagedStoreHandler::ReportSaveFailed(const std::filesystem::path& file, std::string_view what,
                                           std::string_view reason) {
  engine::LogError("The {} ({}) could not save: {}. It tries again at the next save.", what, file.string(), reason);
  failures_.push_back(fmt::format("the {} could not save: {}", what, reason));
  if (failing_.emplace(what).second) toasts_.ShowToast(FillIn(notices_.saveFailedToast, reason), ToastDuration::Long);
}

void DamagedStoreHandler::ReportSaved(std::string_view what) {
  if (auto found = failing_.find(what); found != failing_.end()) failing_.erase(found);
}

}  // namespace platform
