/*
 * Fills buffers from libsodium, initialising it through a static that runs once per process.
 */
#include "platform/obscured/secure_random.h"

#include <sodium.h>

namespace platform {

bool SodiumReady() {
  static const bool ready = sodium_init() >= 0;
  return ready;
}

void FillSecureRandom(std::span<uint8_t> out) {
  SodiumReady();
  randombytes_buf(out.data(), out.size());
}

}  // namespace platform
