#pragma once
// Both preference stores over one backend, with what a store on disk needs around it (a clock for
// backup names, a toast queue to see what the player is told), and a way to close and reopen them
// as the next start of the game would.
#include <memory>

#include "platform/device/clock.h"
#include "platform/dialogs/toast_service.h"
#include "platform/prefs/store_factory.h"
#include "platform/sqlite/damaged_store_handler.h"
#include "platform_test_support.h"

namespace platform_test {

enum class Backend { Memory, Sqlite };

inline const char* ToString(Backend backend) { return backend == Backend::Memory ? "Memory" : "Sqlite"; }

// Texts of the tests' own, so a toast is seen to carry what it was given.
inline const platform::StoreNotices kNotices{"test: damaged and reset", "test: cannot save", "test: reset {0}",
                                             "test: not saved, {0}"};

class StoreRig {
 public:
  explicit StoreRig(Backend backend)
      : backend_(backend),
        clock_(platform::ParseUtcTime("2024-05-01T12:00:00Z").Value()),
        damaged_(clock_, toasts_, kNotices) {
    Reopen();
  }

  // The memory backend keeps nothing across a reopen, as it should not.
  void Reopen() {
    plain_.reset();
    obscured_.reset();
    if (backend_ == Backend::Memory) {
      plain_ = platform::MakeMemoryPlainStore();
      obscured_ = platform::MakeMemoryObscuredStore();
    } else {
      plain_ = platform::OpenPlainStore(folder_.Path(), damaged_);
      obscured_ = platform::OpenObscuredStore(folder_.Path(), damaged_);
    }
  }
  void Close() {
    plain_.reset();
    obscured_.reset();
  }

  platform::PlainPreferenceStore& Plain() { return *plain_; }
  platform::ObscuredPreferenceStore& Obscured() { return *obscured_; }
  platform::ToastQueue& Toasts() { return toasts_; }
  platform::DamagedStoreHandler& Damaged() { return damaged_; }
  platform::ManualClock& Clock() { return clock_; }
  const TempFolder& Folder() const { return folder_; }
  std::filesystem::path PlainFile() const { return folder_.Path() / platform::kPlainStoreFile; }
  std::filesystem::path ObscuredFile() const { return folder_.Path() / platform::kObscuredStoreFile; }
  std::filesystem::path KeyFile() const { return folder_.Path() / platform::kObscuredKeyFile; }

 private:
  Backend backend_;
  TempFolder folder_;
  platform::ManualClock clock_;
  platform::ToastQueue toasts_;
  platform::DamagedStoreHandler damaged_;
  std::unique_ptr<platform::PlainPreferenceStore> plain_;
  std::unique_ptr<platform::ObscuredPreferenceStore> obscured_;
};

}  // namespace platform_test
