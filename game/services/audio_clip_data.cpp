/*
 * Loads the battle tracks as an ordinary list, then rejects a list that is too short.
 */
#include "game/services/audio_clip_data.h"

#include <fmt/format.h>

void engine::FieldTraits<game::BattleMusicTracks>::Load(const nlohmann::json& value, void* field,
                                                        LoadContext& ctx) const {
  // The base loader fills the field first, so the size below is that of the loaded list.
  FieldTraits<std::vector<game::AudioClipData>>::Load(value, field, ctx);
  const auto& tracks = *static_cast<const game::BattleMusicTracks*>(field);
  if (tracks.size() < game::BattleMusicTracks::kRequired)
    throw FieldError(fmt::format("expected at least {} tracks (three stars held, two, fewer), got {}",
                                 game::BattleMusicTracks::kRequired, tracks.size()));
}
