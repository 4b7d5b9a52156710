#pragma once
// An authored record that is not a scene object: spells, items, quests. Data assets are loaded by folder
// ("Spells", "Items", "Quests") from content/assets/<folder>/ and live as long as the content library.
#include <string>

#include "engine/core/content_error.h"
#include "engine/core/object.h"

namespace engine {

class DataAsset : public Object {
 public:
  std::string name;    // the file name without extension
  std::string folder;  // the folder it was loaded from

  // Checks what no single field can: runs once the asset's fields are loaded. Throws FieldError as
  // "Field: reason", which the loader reports with the asset's file and name.
  virtual void Validate() const {}
};

}  // namespace engine
