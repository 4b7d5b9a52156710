#pragma once
// Everything the local services are made from. The simulator maps its flags onto it one to one:
// "--save-dir" → saveFolder, "--now" → now (ParseUtcTime), "--offline" → offline, "--ads" → adsMode
// (ParseAdsMode); the windowed game leaves the defaults.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/ads_mode.h"
#include "platform/consent/privacy_region.h"
#include "platform/device/save_folder.h"
#include "platform/device/utc_time.h"
#include "platform/sqlite/damaged_store_handler.h"

namespace platform {

struct LocalServiceSettings {
  // Preference stores, leaderboard, ad consent and analytics live here; a fresh folder is a fresh install.
  std::filesystem::path saveFolder = DefaultSaveFolder();
  // When set, "now" starts at this instant and moves only with the frame time given to Services::Tick,
  // so a run is reproducible; otherwise it is the system's clock.
  std::optional<UtcTime> now;
  // No internet: ads do not load and sign-in fails.
  bool offline = false;
  AdsMode adsMode = AdsMode::Ready;
  // A desktop cannot tell where it is; the game then shows its privacy controls, as the law wants.
  PrivacyRegion privacyRegion = PrivacyRegion::Undetermined;
  bool hapticsOn = true;

  std::string packageIdentifier = "com.skelvane.game";
  // The program (and leading arguments) that opens links; the link is its last argument.
  std::vector<std::string> linkOpener = {"xdg-open"};
  StoreNotices storeNotices;
  std::string adNetwork = "LocalAdNetwork";
  std::string adPlacement = "DefaultRewarded";
  double adLoadSeconds = 0;  // real seconds
  double adPlaySeconds = 0;  // real seconds
  double loginSeconds = 0;   // real seconds
};

}  // namespace platform
