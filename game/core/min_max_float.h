#pragma once
// A float range with a uniform draw from the game's one random source.
namespace game {

struct MinMaxFloat {
  float Min = 0;
  float Max = 0;

  // Uniform in [Min, Max].
  float Random() const;
  MinMaxFloat operator*(float factor) const { return {Min * factor, Max * factor}; }
};

}  // namespace game
