#pragma once
#include "engine/core/reflection.h"

namespace engine {

// MeshRenderer, BlobShadowRenderer, WorldSpaceImage and RenderSettings, for content.
void RegisterSceneRenderTypes(TypeRegistry& registry);

}  // namespace engine
