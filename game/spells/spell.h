#pragma once
// ===== Spells: one rank of one spell =============================================================
// A Spell is the record of one rank of a spell (its price, its cooldown and its effect values), stored
// in its SpellEntity's Levels and authored there. Every spell kind derives from it and overrides
// Activate, which is the only virtual operation of the family; an override runs the base step
// (Spell::Activate: a cast sound and the cooldown) at the point its own rules say.
//
// The record also carries the running battle's cooldown (Load), so one record serves one collection
// of one battle at a time: the spell controller reads it at every new game.
// Main thread only.
// =================================================================================================
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/polymorphic_record.h"
#include "engine/math/math.h"
#include "game/gestures/gesture_data.h"

namespace game {

class Spell : public engine::PolymorphicRecord {
 public:
  // Seconds of scaled time until the spell can be cast again; 0 or less means ready. Not authored.
  float Load = 0;
  // Seconds of cooldown after each cast, before the cooldown potion's multiplier.
  float Cooldown = 0;
  // Gold for this rank: the first record's price buys the spell, record r's (from 0) upgrades rank r.
  int32_t Price = 100;
  // The owning entity's Key, filled in when the catalogue loads.
  std::string SpellEntityKey;
  // One is played at random on each cast.
  std::vector<engine::AudioClipPtr> SoundsFX;

  bool IsReady() const { return Load <= 0; }
  // How many times the base step has run: a cast whose effect found nothing to act on (a strike on
  // empty ground) leaves it as it was.
  uint32_t CastCount() const { return castCount_; }

  // The cast. The base step plays one random clip of SoundsFX on the spells' channel (nothing when
  // the list is empty) and sets Load to Cooldown times the player's cooldown multiplier.
  virtual void Activate(const GestureData& gesture);

  // Where the ray from the main camera through a screen point (reference pixels) crosses the
  // horizontal plane at height 1 (world units). The origin when the scene has no camera.
  static engine::Vec3 GetPositionOnGround(engine::Vec2 screenPosition);

 private:
  uint32_t castCount_ = 0;
};

}  // namespace game
