#pragma once
// How the obscured store keeps keys and values unreadable and tamper-evident on disk. From the install
// key three subkeys are derived: one for keyed hashes of key names (the row's identity, so the same
// name always finds its row), one to encrypt the key name itself and one to encrypt the value. Both
// are sealed with XChaCha20-Poly1305 under one random nonce per write; the value's associated data is
// the schema version and the key name, the name's is the schema version and the key hash, so a value
// copied to another key's row, or rows from another install, fail authentication.
#include <sodium.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prefs/install_key.h"
#include "platform/prefs/preference_value.h"

namespace platform {

inline constexpr int kObscuredSchemaVersion = 1;

class ObscuredCipher {
 public:
  using KeyHash = std::array<uint8_t, 32>;
  using Nonce = std::array<uint8_t, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES>;
  using Subkey = std::array<uint8_t, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;

  explicit ObscuredCipher(const InstallKey& key);
  ~ObscuredCipher();
  ObscuredCipher(const ObscuredCipher&) = delete;
  ObscuredCipher& operator=(const ObscuredCipher&) = delete;

  KeyHash HashKey(std::string_view name) const;
  static Nonce NewNonce();

  std::vector<uint8_t> SealName(std::string_view name, const KeyHash& hash, const Nonce& nonce) const;
  std::optional<std::string> OpenName(std::span<const uint8_t> box, std::span<const uint8_t> hash,
                                      std::span<const uint8_t> nonce) const;

  std::vector<uint8_t> SealValue(std::string_view name, const PreferenceValue& value, const Nonce& nonce) const;
  // Nothing when the box fails authentication or does not hold a value of a kind this store writes.
  std::optional<PreferenceValue> OpenValue(std::string_view name, std::span<const uint8_t> box,
                                           std::span<const uint8_t> nonce) const;

 private:
  Subkey hashKey_{}, nameKey_{}, valueKey_{};
};

}  // namespace platform
