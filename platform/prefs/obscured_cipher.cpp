/*
 * Turns names and typed values into authenticated boxes and back, under subkeys derived in the
 * constructor and wiped in the destructor. A value passes through Encode, which gives a kind byte
 * and a payload, and then through Seal; on the way back Unseal must authenticate the box before
 * Decode looks inside. To write a row the caller hashes the name first, because the hash is bound
 * into the name box, and passes one nonce to both seal calls. Neither hash nor nonce is part of a
 * box, so both have to be stored beside it.
 */
#include "platform/prefs/obscured_cipher.h"

#include <cstring>
#include <type_traits>

#include "engine/core/std_compat.h"
#include "platform/obscured/secure_random.h"

namespace platform {
namespace {

// The extra byte holds the literal's terminator; the derivation reads just the first
// crypto_kdf_CONTEXTBYTES characters.
constexpr char kContext[crypto_kdf_CONTEXTBYTES + 1] = "SkvPrefs";
// Names and values are sealed under different subkeys, which is what lets both boxes of a row
// share a nonce. Changing an id or the context gives other subkeys, and rows already on disk would
// stop authenticating.
enum SubkeyId : uint64_t { kHashSubkey = 1, kNameSubkey = 2, kValueSubkey = 3 };

// The version takes a fixed four bytes, so the tail begins at a known place: version 1 gives 01 00
// 00 00, then the tail. Raising the version makes every earlier box fail to open.
std::vector<uint8_t> AssociatedData(std::span<const uint8_t> tail) {
  std::vector<uint8_t> data(4 + tail.size());
  uint32_t version = kObscuredSchemaVersion;
  for (int i = 0; i < 4; ++i) data[static_cast<size_t>(i)] = static_cast<uint8_t>(version >> (8 * i));
  // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
  if (!tail.empty()) std::memcpy(data.data() + 4, tail.data(), tail.size());
  return data;
}

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

template <typename U>
void AppendLittleEndian(std::vector<uint8_t>& out, U value) {
  for (size_t i = 0; i < sizeof(U); ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Does no bounds check; Decode compares the payload size with the width of U before calling.
template <typename U>
U ReadLittleEndian(std::span<const uint8_t> in) {
  U value = 0;
  // Widening comes before the shift, otherwise the upper bytes of a 64-bit number would be shifted
  // beyond a promoted int.
  for (size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(in[i]) << (8 * i);
  return value;
}

// [kind][payload]: fixed-width little-endian numbers, raw text bytes.
std::vector<uint8_t> Encode(const PreferenceValue& value) {
  std::vector<uint8_t> out;
  out.push_back(static_cast<uint8_t>(KindOf(value)));
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) {
          out.insert(out.end(), v.begin(), v.end());
        } else if constexpr (std::is_same_v<T, bool>) {
          out.push_back(v ? 1 : 0);
        } else if constexpr (std::is_same_v<T, float>) {
          AppendLittleEndian(out, std::bit_cast<uint32_t>(v));
        } else if constexpr (std::is_same_v<T, double>) {
          AppendLittleEndian(out, std::bit_cast<uint64_t>(v));
        } else {
          // Reached by int32_t and uint64_t. The unsigned type keeps a negative number's bits: -2
          // is written as FE FF FF FF, and the cast in Decode brings it back.
          AppendLittleEndian(out, static_cast<std::make_unsigned_t<T>>(v));
        }
      },
      value);
  return out;
}

// Accepts exactly the widths Encode writes, so a payload of another length gives nothing rather
// than a truncated number. Text has no length to check: a lone kind byte is the empty string.
std::optional<PreferenceValue> Decode(std::span<const uint8_t> in) {
  if (in.empty()) return std::nullopt;
  std::span<const uint8_t> payload = in.subspan(1);
  switch (static_cast<PreferenceKind>(in[0])) {
    case PreferenceKind::Int:
      if (payload.size() != 4) return std::nullopt;
      return PreferenceValue(static_cast<int32_t>(ReadLittleEndian<uint32_t>(payload)));
    case PreferenceKind::Bool:
      if (payload.size() != 1 || payload[0] > 1) return std::nullopt;
      return PreferenceValue(payload[0] == 1);
    case PreferenceKind::Text:
      return PreferenceValue(std::string(reinterpret_cast<const char*>(payload.data()), payload.size()));
    case PreferenceKind::Double:
      if (payload.size() != 8) return std::nullopt;
      return PreferenceValue(std::bit_cast<double>(ReadLittleEndian<uint64_t>(payload)));
    case PreferenceKind::ULong:
      if (payload.size() != 8) return std::nullopt;
      return PreferenceValue(ReadLittleEndian<uint64_t>(payload));
    case PreferenceKind::Float: break;  // not a kind of this store
  }
  return std::nullopt;
}

// The box is the ciphertext followed by the 16-byte tag: an int encodes to 5 bytes and seals to
// 21.
std::vector<uint8_t> Seal(const ObscuredCipher::Subkey& key, std::span<const uint8_t> plain,
                          std::span<const uint8_t> associated, const ObscuredCipher::Nonce& nonce) {
  std::vector<uint8_t> box(plain.size() + crypto_aead_xchacha20poly1305_ietf_ABYTES);
  unsigned long long size = 0;
  crypto_aead_xchacha20poly1305_ietf_encrypt(box.data(), &size, plain.data(), plain.size(), associated.data(),
                                             associated.size(), nullptr, nonce.data(), key.data());
  box.resize(static_cast<size_t>(size));
  return box;
}

std::optional<std::vector<uint8_t>> Unseal(const ObscuredCipher::Subkey& key, std::span<const uint8_t> box,
                                           std::span<const uint8_t> associated, std::span<const uint8_t> nonce) {
  // Both spans can come from a database row and have any length. The nonce reaches the decryption
  // as a bare pointer, and a box shorter than the tag would make the subtraction below wrap to a
  // huge size.
  if (nonce.size() != crypto_aead_xchacha20poly1305_ietf_NPUBBYTES ||
      box.size() < crypto_aead_xchacha20poly1305_ietf_ABYTES)
    return std::nullopt;
  std::vector<uint8_t> plain(box.size() - crypto_aead_xchacha20poly1305_ietf_ABYTES);
  unsigned long long size = 0;
  if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &size, nullptr, box.data(), box.size(),
                                                 associated.data(), associated.size(), nonce.data(), key.data()) != 0)
    return std::nullopt;
  plain.resize(static_cast<size_t>(size));
  return plain;
}

}  // namespace

ObscuredCipher::ObscuredCipher(const InstallKey& key) {
  SodiumReady();
  crypto_kdf_derive_from_key(hashKey_.data(), hashKey_.size(), kHashSubkey, kContext, key.Data().data());
  crypto_kdf_derive_from_key(nameKey_.data(), nameKey_.size(), kNameSubkey, kContext, key.Data().data());
  crypto_kdf_derive_from_key(valueKey_.data(), valueKey_.size(), kValueSubkey, kContext, key.Data().data());
}

ObscuredCipher::~ObscuredCipher() {
  sodium_memzero(hashKey_.data(), hashKey_.size());
  sodium_memzero(nameKey_.data(), nameKey_.size());
  sodium_memzero(valueKey_.data(), valueKey_.size());
}

ObscuredCipher::KeyHash ObscuredCipher::HashKey(std::string_view name) const {
  KeyHash hash{};
  std::span<const uint8_t> bytes = Bytes(name);
  crypto_generichash(hash.data(), hash.size(), bytes.data(), bytes.size(), hashKey_.data(), hashKey_.size());
  return hash;
}

// At 24 bytes a random nonce is long enough that a repeat is no practical concern, so no counter
// has to be kept between sessions.
ObscuredCipher::Nonce ObscuredCipher::NewNonce() {
  Nonce nonce{};
  FillSecureRandom(nonce);
  return nonce;
}

std::vector<uint8_t> ObscuredCipher::SealName(std::string_view name, const KeyHash& hash, const Nonce& nonce) const {
  return Seal(nameKey_, Bytes(name), AssociatedData(hash), nonce);
}

std::optional<std::string> ObscuredCipher::OpenName(std::span<const uint8_t> box, std::span<const uint8_t> hash,
                                                    std::span<const uint8_t> nonce) const {
  auto plain = Unseal(nameKey_, box, AssociatedData(hash), nonce);
  if (!plain) return std::nullopt;
  return std::string(plain->begin(), plain->end());
}

std::vector<uint8_t> ObscuredCipher::SealValue(std::string_view name, const PreferenceValue& value,
                                               const Nonce& nonce) const {
  std::vector<uint8_t> plain = Encode(value);
  std::vector<uint8_t> box = Seal(valueKey_, plain, AssociatedData(Bytes(name)), nonce);
  sodium_memzero(plain.data(), plain.size());
  return box;
}

std::optional<PreferenceValue> ObscuredCipher::OpenValue(std::string_view name, std::span<const uint8_t> box,
                                                         std::span<const uint8_t> nonce) const {
  auto plain = Unseal(valueKey_, box, AssociatedData(Bytes(name)), nonce);
  if (!plain) return std::nullopt;
  auto value = Decode(*plain);
  // Decode has copied what it needs, so the plaintext is wiped here whether or not decoding
  // succeeded.
  sodium_memzero(plain->data(), plain->size());
  return value;
}

}  // namespace platform
