/*
 * Resolves a controller name in content through the current library, and gives a field's text as
 * that name, or "none" when it is empty.
 */
#include "engine/animation/animator_controller_field.h"

#include "engine/animation/animator_controller_library.h"

namespace engine {

void FieldTraits<AnimatorControllerHandle>::Load(const nlohmann::json& value, void* field, LoadContext&) const {
  auto& handle = *static_cast<AnimatorControllerHandle*>(field);
  // An explicit null also clears a controller the field already holds.
  if (value.is_null()) {
    handle.reset();
    return;
  }
  if (!value.is_string()) throw FieldError("expected a controller name, got " + JsonKind(value));
  const std::string name = value.get<std::string>();
  const AnimatorControllerLibrary* library = AnimatorControllerLibrary::Current();
  if (!library) throw FieldError("no animation controllers are loaded to find \"" + name + "\" in");
  // Assigned before the check, so a failed lookup leaves the field null.
  handle = library->Find(name);
  if (!handle) throw FieldError("no animation controller named \"" + name + "\"");
}

std::string FieldTraits<AnimatorControllerHandle>::ToText(const void* field) const {
  const auto& handle = *static_cast<const AnimatorControllerHandle*>(field);
  return handle ? handle->name : "none";
}

}  // namespace engine
