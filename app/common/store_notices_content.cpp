/*
 * Reads the four notice texts from one JSON file under the content folder, checking its shape and
 * keys before copying them out.
 */
#include "app/common/store_notices_content.h"

#include <string>

#include "engine/core/json_reader.h"

namespace app {
namespace {

constexpr const char* kObject = "StoreNotices";

}  // namespace

platform::StoreNotices LoadStoreNotices(const std::filesystem::path& contentDir) {
  const std::filesystem::path path = contentDir / "texts" / "store_notices.json";
  // Named as every content fault names its file: from the content folder's own name down.
  std::error_code ec;
  // With contentDir "/game/content" this gives "content/texts/store_notices.json". The error-code
  // overload reports a failed lookup in ec, and the full path is then used.
  const std::filesystem::path shown = std::filesystem::relative(path, contentDir.parent_path(), ec);
  const std::string file = (ec || shown.empty() ? path : shown).generic_string();
  const nlohmann::json doc = engine::ReadJsonFile(path, file);
  const engine::JsonReader texts(doc, file, kObject);
  texts.ExpectObject("an object of texts");
  // A new text must be added to this list as well as read below, or its key is refused.
  texts.OnlyKeys({"DamagedToast", "UnavailableToast", "SalvagedToast", "SaveFailedToast"});
  platform::StoreNotices notices;
  notices.damagedToast = texts.Required("DamagedToast").Text();
  notices.unavailableToast = texts.Required("UnavailableToast").Text();
  notices.salvagedToast = texts.Required("SalvagedToast").Text();
  notices.saveFailedToast = texts.Required("SaveFailedToast").Text();
  return notices;
}

}  // namespace app
