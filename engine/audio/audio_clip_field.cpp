/*
 * Turns an authored clip name into a shared clip pointer at load time and back into text, going
 * through whichever library is current at that moment.
 */
#include "engine/audio/audio_clip_field.h"

#include "engine/audio/clip_library.h"

namespace engine {

void FieldTraits<AudioClipPtr>::Load(const nlohmann::json& value, void* field, LoadContext&) const {
  auto& clip = *static_cast<AudioClipPtr*>(field);
  if (value.is_null()) {
    clip.reset();
    return;
  }
  if (!value.is_string()) throw FieldError("expected a clip name, got " + JsonKind(value));
  const std::string name = value.get<std::string>();
  const AudioClipLibrary* library = AudioClipLibrary::Current();
  if (!library) throw FieldError("no sounds are loaded to find \"" + name + "\" in");
  // The result goes straight into the field, so an unknown name has already replaced the old clip
  // with null when the error is thrown.
  clip = library->Find(name);
  if (!clip) throw FieldError("no sound named \"" + name + "\"");
}

std::string FieldTraits<AudioClipPtr>::ToText(const void* field) const {
  const auto& clip = *static_cast<const AudioClipPtr*>(field);
  return clip ? clip->Name() : "none";
}

}  // namespace engine
