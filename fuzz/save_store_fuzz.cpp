// A save folder as a crash, a full disk or a player with a hex editor could leave it: the input's
// first byte says which file its other bytes become (the plain store, the obscured store, the
// obscured store's write-ahead log, or its key file), beside the other files of a sound folder. The
// stores are opened, read and written, and opened again, as the game does at two starts in a row.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/fuzz_input.h"
#include "platform/device/clock.h"
#include "platform/device/utc_time.h"
#include "platform/dialogs/toast_service.h"
#include "platform/prefs/store_factory.h"
#include "platform/sqlite/damaged_store_handler.h"

namespace {

namespace fs = std::filesystem;

// A sound folder made once (a few values in each store, the log left in place as a crash leaves
// it), copied afresh for each input.
struct Folders {
  fs::path root = fs::temp_directory_path() / ("skelvane-fuzz-save-" + std::to_string(getpid()));
  fs::path sound = root / "sound";
  fs::path work = root / "work";
  Folders() {
    std::error_code ec;
    fs::remove_all(root, ec);
    platform::ManualClock clock(platform::ParseUtcTime("2024-01-01T00:00:00Z").Value());
    platform::ToastQueue toasts;
    platform::DamagedStoreHandler damaged(clock, toasts, {"reset", "not kept", "reset {0}", "not saved: {0}"});
    auto plain = platform::OpenPlainStore(sound, damaged);
    auto obscured = platform::OpenObscuredStore(sound, damaged);
    plain->SetInt("LifeBar", 0);
    plain->SetFloat("AUDIO_MUSIC", 0.5f);
    obscured->SetInt("Item_GOLD", 1234);
    obscured->SetString("GameVersion", "1.0");
    obscured->SetULong("Stats_Kills", 99);
    // The files as they are while the game runs: copied before the stores close.
    fs::copy(sound, root / "running", fs::copy_options::recursive, ec);
    fs::remove_all(sound, ec);
    fs::rename(root / "running", sound, ec);
  }
  ~Folders() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

void ReadEverything(platform::PlainPreferenceStore& plain, platform::ObscuredPreferenceStore& obscured) {
  plain.GetInt("LifeBar", 1);
  plain.GetFloat("AUDIO_MUSIC", 0.8f);
  plain.GetString("Note", "");
  plain.HasKey("Shadow");
  obscured.GetInt("Item_GOLD", 0);
  obscured.GetString("GameVersion", "");
  obscured.GetULong("Stats_Kills", 0);
  obscured.GetBool("Shadow", true);
  obscured.GetDouble("RETENTION_DATE", 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Folders folders;
  if (size == 0) return 0;
  std::error_code ec;
  fs::remove_all(folders.work, ec);
  fs::copy(folders.sound, folders.work, fs::copy_options::recursive, ec);
  static const char* const kFiles[] = {platform::kPlainStoreFile, platform::kObscuredStoreFile,
                                       "obscured_prefs.sqlite-wal", platform::kObscuredKeyFile};
  const fs::path target = folders.work / kFiles[data[0] % 4];
  std::ofstream(target, std::ios::binary | std::ios::trunc) << fuzz::Text(data + 1, size - 1);
  fs::permissions(folders.work / platform::kObscuredKeyFile, fs::perms::owner_read | fs::perms::owner_write, ec);

  platform::ManualClock clock(platform::ParseUtcTime("2024-01-01T00:00:00Z").Value());
  platform::ToastQueue toasts;
  platform::DamagedStoreHandler damaged(clock, toasts, {"reset", "not kept", "reset {0}", "not saved: {0}"});
  for (int start = 0; start < 2; ++start) {
    auto plain = platform::OpenPlainStore(folders.work, damaged);
    auto obscured = platform::OpenObscuredStore(folders.work, damaged);
    ReadEverything(*plain, *obscured);
    plain->BeginBatch();
    plain->SetInt("LifeBar", start);
    plain->EndBatch();
    obscured->SetInt("Item_GOLD", start);
    ReadEverything(*plain, *obscured);
  }
  return 0;
}
