/*
 * Turns the consent file's content into a status and back; reading and writing share the same two
 * constants, so a text written here is recognised on the next read.
 */
#include "platform/ads/ad_consent_file.h"

#include <sys/stat.h>

#include <system_error>

#include "engine/core/log.h"
#include "platform/files/durable_file.h"

namespace platform {
namespace {
constexpr std::string_view kGranted = "granted\n";
constexpr std::string_view kRevoked = "revoked\n";
}  // namespace

ConsentStatus ReadAdConsent(const std::filesystem::path& file) {
  std::error_code ec;
  // With an error code, exists returns false on failure, so a file that cannot be checked reads as
  // unanswered without a warning.
  if (!std::filesystem::exists(file, ec)) return ConsentStatus::Unanswered;
  std::optional<std::string> content = ReadSmallFile(file);
  // An empty optional equals neither text, so it falls through to the warning.
  if (content == kGranted) return ConsentStatus::Granted;
  if (content == kRevoked) return ConsentStatus::Revoked;
  engine::LogWarning("The advertising consent file {} is not one this game writes; the player will be asked again.",
                     file.string());
  return ConsentStatus::Unanswered;
}

void WriteAdConsent(const std::filesystem::path& file, bool granted) {
  std::error_code ec;
  // The error code is ignored; the result of the write below decides whether anything is logged.
  std::filesystem::create_directories(file.parent_path(), ec);
  std::string error;
  if (!WriteFileDurably(file, granted ? kGranted : kRevoked, 0644, error))
    engine::LogError("The advertising consent cannot be saved to {}: {}", file.string(), error);
}

}  // namespace platform
