/*
 * Draws a float between Min and Max from the engine's global random source.
 */
#include "game/core/min_max_float.h"

#include "engine/core/random.h"

namespace game {

float MinMaxFloat::Random() const { return engine::Random::Global().Range(Min, Max); }

}  // namespace game
