#pragma once
// The per-install secret of the obscured store: 32 random bytes in a file of the save folder that only
// its owner may read (0600). Losing or replacing it makes every obscured entry fail authentication,
// so the store is then moved aside and starts afresh, as after tampering.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

class DamagedStoreHandler;

class InstallKey {
 public:
  static constexpr size_t kSize = 32;
  using Bytes = std::array<uint8_t, kSize>;

  explicit InstallKey(const Bytes& bytes) : bytes_(bytes) {}
  ~InstallKey();
  InstallKey(const InstallKey&) = default;
  InstallKey& operator=(const InstallKey&) = default;

  const Bytes& Data() const { return bytes_; }

 private:
  Bytes bytes_;
};

// Reads the key file, or makes one on a fresh install. A key file of the wrong size or kind is moved
// aside and replaced; one that others may read is narrowed to 0600 with a warning. Nothing when no key
// can be read nor written (the obscured store then lives in memory for the session).
std::optional<InstallKey> LoadOrCreateInstallKey(const std::filesystem::path& file, DamagedStoreHandler& damaged);

}  // namespace platform
