#pragma once
// The texts the platform shows the player when a preference store is damaged or cannot be opened,
// from content/texts/store_notices.json. They are read before the rest of the content, because the
// stores open (and may need them) before the content loads.
#include <filesystem>

#include "platform/sqlite/damaged_store_handler.h"

namespace app {

// Throws engine::ContentError naming the file and the field for a missing file, a missing or empty
// text, or a key it does not know.
platform::StoreNotices LoadStoreNotices(const std::filesystem::path& contentDir);

}  // namespace app
