#pragma once
#include "engine/core/reflection.h"

namespace engine {

// Registers the Camera component and its authored lens ("FieldOfView", "NearClipPlane",
// "FarClipPlane"); a lens value out of range is refused when content loads.
void RegisterCameraTypes(TypeRegistry& registry);

}  // namespace engine
