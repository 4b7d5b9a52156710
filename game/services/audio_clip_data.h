#pragma once
// A track with the pitch it plays at (battle music plays some tracks faster).
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_clip_field.h"
#include "engine/core/field_codecs.h"
#include "engine/core/bounded_float.h"

namespace game {

struct AudioClipData {
  engine::AudioClipPtr AudioClip;
  engine::PositiveFloat Pitch{1};  // a rate factor: 2 plays an octave up in half the time
};

// The battle music: one track for three stars held, one for two, one for fewer. Content must give at
// least three, which is checked when it loads.
struct BattleMusicTracks : std::vector<AudioClipData> {
  static constexpr size_t kRequired = 3;
};

}  // namespace game

template <>
struct engine::FieldTraits<game::BattleMusicTracks> : engine::FieldTraits<std::vector<game::AudioClipData>> {
  void Load(const nlohmann::json& value, void* field, LoadContext& ctx) const override;
  std::string TypeName() const override { return "list of at least 3 tracks"; }
};
