#pragma once
// The world's own records of a running routine and of a delayed call, shared by the files that make
// up the world (world.cpp, world_routines.cpp); nothing outside the world includes this.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/world.h"

namespace engine {

struct World::RoutineEntry {
  uint64_t id;
  Routine::Handle handle;
  Ref<Component> owner;
  uint64_t waitFrame;  // frame in which the current wait began; no wait ends in that same frame
  bool stopped;
};

struct World::DelayedCall {
  Ref<Component> target;
  const OperationInfo* op;
  double due;
  float repeat;  // < 0: once
  uint64_t scheduledFrame;
  bool live;
};

}  // namespace engine
