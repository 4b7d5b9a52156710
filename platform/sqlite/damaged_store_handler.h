#pragma once
// What happens to a saved file the game cannot trust (unreadable, truncated, of an unknown schema, or
// failing authentication): it is moved aside to a dated backup next to it, a warning is logged and the
// player is told by a toast, and the caller starts afresh with defaults. A store the disk will not let
// us use at all (folder unwritable, disk full) is left in place; the player is told that progress can't
// be kept this session. The texts are the caller's, so the game can take them from its content.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class Clock;
class ToastService;

// What the player is told; the game's texts, from its content (content/texts/store_notices.json).
struct StoreNotices {
  std::string damagedToast;      // a store was damaged, moved aside, and play goes on from defaults
  std::string unavailableToast;  // a store could not be opened at all: nothing will be kept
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

 private:
  const Clock& clock_;
  ToastService& toasts_;
  StoreNotices notices_;
};

}  // namespace platform
