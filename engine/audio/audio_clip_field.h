#pragma once
// A clip as an authored field: the clip's name in content ("clip": "coin"), resolved through the
// current AudioClipLibrary while the content loads, so a misspelt name stops the load with the file,
// object and field. null means no clip.
#include "engine/audio/audio_clip.h"
#include "engine/core/field_codecs.h"

namespace engine {

template <>
struct FieldTraits<AudioClipPtr> : ValueCodec<AudioClipPtr> {
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override;
  std::string ToText(const void* field) const override;
  std::string TypeName() const override { return "audio clip"; }
};

}  // namespace engine
