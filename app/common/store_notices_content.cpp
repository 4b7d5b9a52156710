#include "app/common/store_notices_content.h"

#include <string>
#include <utility>

#include "engine/core/content_error.h"
#include "engine/core/content_library.h"

namespace app {
namespace {

constexpr const char* kObject = "StoreNotices";

}  // namespace

platform::StoreNotices LoadStoreNotices(const std::filesystem::path& contentDir) {
  const std::filesystem::path path = contentDir / "texts" / "store_notices.json";
  const nlohmann::json doc = engine::ContentLibrary::ReadJson(path, contentDir);
  // Named as every content fault names its file: from the content folder's own name down.
  std::error_code ec;
  const std::filesystem::path shown = std::filesystem::relative(path, contentDir.parent_path(), ec);
  const std::string file = (ec || shown.empty() ? path : shown).generic_string();
  if (!doc.is_object()) throw engine::ContentError(file, kObject, "", "expected an object of texts");
  platform::StoreNotices notices;
  std::pair<const char*, std::string*> texts[] = {{"DamagedToast", &notices.damagedToast},
                                                  {"UnavailableToast", &notices.unavailableToast}};
  for (auto& [key, text] : texts) {
    if (!doc.contains(key)) throw engine::ContentError(file, kObject, key, "missing");
    const nlohmann::json& value = doc[key];
    if (!value.is_string() || value.get<std::string>().empty())
      throw engine::ContentError(file, kObject, key, "expected a text that is not empty, got " + value.dump());
    *text = value.get<std::string>();
  }
  for (auto& [key, value] : doc.items()) {
    bool known = false;
    for (auto& [name, text] : texts) known = known || key == name;
    if (!known) throw engine::ContentError(file, kObject, key, "unknown text");
  }
  return notices;
}

}  // namespace app
