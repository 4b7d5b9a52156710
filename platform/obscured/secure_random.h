#pragma once
// Randomness for secrets (the install key, nonces, the scrambling keys of obscured values), from the
// operating system through libsodium. Never the game's seedable source: drawing from that would tie a
// battle's sequence to how many values were scrambled.
#include <cstdint>
#include <span>

namespace platform {

// Initialises libsodium once; false only when it cannot run at all on this machine.
bool SodiumReady();

void FillSecureRandom(std::span<uint8_t> out);

}  // namespace platform
