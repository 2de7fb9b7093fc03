/*
 * Fills a missing `info` with a default one, which has no trail, friction or drag effect.
 */
#include "racing/surfaces/surface.h"

#include "engine/content/load.h"
#include "engine/content/schema.h"
#include "racing/surfaces/surface_info.h"

namespace game {

void Surface::Describe(Schema<Surface>& schema) { schema.Field("info", &Surface::info); }

void Surface::OnCreate() {
  if (!info) info = engine::CreateAsset<SurfaceInfo>();
}

}  // namespace game
