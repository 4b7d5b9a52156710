#pragma once
// Releasing an invader onto the battlefield: from the pool at a place, under a wave's key, told to
// Battlefield::OnSpawned. Every spawner goes through here, so traces see every invader that enters.
#include <optional>

#include "engine/math/math.h"

namespace game {

class Unit;

// `wave` empty: released outside waves, its WaveIndex Unit::kNoWave, so its death reports to none. Null when
// the pool could not make one (no world running).
Unit* ReleaseInvader(const Unit& unitTemplate, engine::Vec3 position, engine::Quat rotation, std::optional<int> wave);
// At a uniformly random spawn point; null without spawn points.
Unit* ReleaseInvaderRandomly(const Unit& unitTemplate, std::optional<int> wave);

}  // namespace game
