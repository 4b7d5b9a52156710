#pragma once
// An object's number within its game (its context), for what a run reports, never for finding the
// object: the lowest freed number reused first, counted per context, so a game
// numbers its objects alike whether or not another game shares the process. 0 for an object made
// outside any context.
#include <cstdint>

#include "engine/core/object.h"

namespace engine {

uint32_t ObjectNumber(const Object& object);

}  // namespace engine
