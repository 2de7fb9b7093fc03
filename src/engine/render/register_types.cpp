/*
 * Enters the render components and assets in the registry it is given, which has to outlast only
 * the call.
 */
#include "engine/render/register_types.h"

#include "engine/content/type_registry.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/sky.h"

namespace engine {

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Camera>();
  types.Add<Lighting>();
  types.Add<Material>();
  types.Add<MeshRenderer>();
  types.Add<ParticleSystem>();
  types.Add<RenderTexture>();
  types.Add<Sky>();
  types.Add<Trail>();
  // Both shorthands belong to types added above; a type needs its own Add line here whether or not
  // it has one.
  types.AddShorthand<MeshRenderer>("model", "model");
  types.AddShorthand<ParticleSystem>("particles");
}

}  // namespace engine
