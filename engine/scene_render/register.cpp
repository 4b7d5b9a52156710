/*
 * Binds the JSON names of the scene's visual components to their C++ members, so that content can
 * create and fill them. Most fields use their type's ordinary codec; those with a limited range
 * name one that checks the value while loading.
 */
#include "engine/scene_render/register.h"

#include "engine/core/bounded_field.h"
#include "engine/scene_render/blob_shadow_renderer.h"
#include "engine/scene_render/mesh_renderer.h"
#include "engine/scene_render/particle_renderer.h"
#include "engine/scene_render/positive_size_codec.h"
#include "engine/scene_render/render_settings.h"
#include "engine/scene_render/world_space_image.h"

namespace engine {

void RegisterSceneRenderTypes(TypeRegistry& registry) {
  // Static because the fields below receive the codecs' addresses, which must stay valid after
  // this function returns. The flag beside a limit says whether the limit itself is allowed: 0 is
  // refused as a radius but accepted as an alpha.
  static const BoundedFloatCodec positive(FloatLimit{0, false}, std::nullopt);
  static const BoundedFloatCodec unitInterval(FloatLimit{0, true}, FloatLimit{1, true});
  static const PositiveSizeCodec positiveSize;
  registry.Component<MeshRenderer>("MeshRenderer")
      .Field("Shape", &MeshRenderer::shape)
      .Field("Color", &MeshRenderer::color)
      .Field("CastShadows", &MeshRenderer::castShadows)
      .Field("ReceiveShadows", &MeshRenderer::receiveShadows);
  registry.Component<BlobShadowRenderer>("BlobShadowRenderer")
      .Field("Radius", &BlobShadowRenderer::radius, {.codec = &positive})
      .Field("Alpha", &BlobShadowRenderer::alpha, {.codec = &unitInterval});
  registry.Component<ParticleRenderer>("ParticleRenderer").Field("Color", &ParticleRenderer::color);
  registry.Component<WorldSpaceImage>("WorldSpaceImage")
      .Field("Size", &WorldSpaceImage::size, {.codec = &positiveSize})
      .Field("BackColor", &WorldSpaceImage::backColor);
  registry.Component<RenderSettings>("RenderSettings")
      .Field("SkyColor", &RenderSettings::skyColor)
      .Field("AmbientColor", &RenderSettings::ambientColor)
      .Field("ShadowDistance", &RenderSettings::shadowDistance, {.codec = &positive})
      .Field("ShadowStrength", &RenderSettings::shadowStrength, {.codec = &unitInterval});
}

}  // namespace engine
