#pragma once
// What happens to a saved file the game cannot trust (unreadable, truncated, of an unknown schema, or
// failing authentication): it is moved aside to a dated backup next to it, a warning is logged, the
// caller starts afresh with what of it can still be trusted (a store's salvage) or with defaults, and
// the player is told by a toast what was reset. A store the disk will not let
// us use at all (folder unwritable, disk full) is left in place; the player is told that progress can't
// be kept this session. A write that does not reach the disk is told to the player once, with why,
// until a later one does. The texts are the caller's, so the game can take them from its content.
#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Clock;
class ToastService;

// What the player is told; the game's texts, from its content (content/texts/store_notices.json).
struct StoreNotices {
  std::string damagedToast;      // a store was damaged, moved aside, and play goes on from defaults
  std::string unavailableToast;  // a store could not be opened at all: nothing will be kept
  std::string salvagedToast;     // a store was damaged; "{0}" is what was reset, the rest was kept
  std::string saveFailedToast;   // a write did not reach the disk; "{0}" is why
};

class DamagedStoreHandler {
 public:
  DamagedStoreHandler(const Clock& clock, ToastService& toasts, StoreNotices notices);

  // Renames `file` (with SQLite's "-wal" and "-shm" companions) to "<file>.damaged-<UTC stamp>", logs
  // and toasts. Returns the backup's path, or an empty path when the file could not be moved: that is
  // logged as an error and not toasted, since the caller then reports the store unavailable.
  // `tellPlayer` false leaves the toast to whoever loses data through it (a lost key file shows as
  // the obscured store's reset, so the player hears of it once).
  std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view what, std::string_view reason,
                                  bool tellPlayer = true);

  // The store could not be opened nor created; the session goes on without saving it.
  void ReportUnavailable(const std::filesystem::path& file, std::string_view what, std::string_view reason);

  // A damaged file was moved aside to `backup` and what of it could be trusted went into a fresh one;
  // `lost` names the entries reset to their defaults (none: nothing to tell the player); when nothing
  // could be kept the player hears that the saved data was reset, as for a file moved aside.
  void ReportSalvaged(std::string_view what, const std::filesystem::path& backup, const std::vector<std::string>& lost,
                      bool keptAny);

  // A commit failed: logged each time, toasted once until ReportSaved for the same store.
  void ReportSaveFailed(const std::filesystem::path& file, std::string_view what, std::string_view reason);
  void ReportSaved(std::string_view what);

  // Every store that could not be opened or saved this session, with why, oldest first: what a tool
  // that must not end as if all was kept reports.
  const std::vector<std::string>& Failures() const { return failures_; }

 private:
  const Clock& clock_;
  ToastService& toasts_;
  StoreNotices notices_;
  std::set<std::string, std::less<>> failing_;  // stores whose last commit failed
  std::vector<std::string> failures_;
};

}  // namespace platform
