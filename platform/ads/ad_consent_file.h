#pragma once
// Where the local ad provider keeps the player's advertising consent: a one-word file in the save
// folder ("granted" or "revoked"; absent while unanswered), replaced whole on each change. It is the
// ad service's own record, apart from the game's preference stores, so resetting the game's progress
// does not forget what the player answered.
#include <filesystem>

#include "platform/ads/advertising_service.h"

namespace platform {

// Unanswered when the file is absent; a file of any other content is logged and read as unanswered,
// so the player is simply asked again.
ConsentStatus ReadAdConsent(const std::filesystem::path& file);
// Logged when it cannot be written; the status then holds for this session only.
void WriteAdConsent(const std::filesystem::path& file, bool granted);

}  // namespace platform
