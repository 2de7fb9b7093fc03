/*
 * Binds the settings of a surface kind to their names in the data. `ownerComponent` is left out,
 * since it refers to a car that dropped the surface during play.
 */
#include "racing/surfaces/surface_info.h"

#include "engine/content/schema.h"

namespace game {

void SurfaceInfo::Describe(Schema<SurfaceInfo>& schema) {
  schema.Field("leaveTrail", &SurfaceInfo::leaveTrail);
  schema.Field("trailPrefab", &SurfaceInfo::trailPrefab);
  schema.Field("trailEndDelay", &SurfaceInfo::trailEndDelay);
  schema.Field("useFrictionMultiplier", &SurfaceInfo::useFrictionMultiplier);
  schema.Field("frictionMultiplier", &SurfaceInfo::frictionMultiplier);
  schema.Field("frictionImmunityTime", &SurfaceInfo::frictionImmunityTime);
  schema.Field("useSurfaceDrag", &SurfaceInfo::useSurfaceDrag);
  schema.Field("surfaceDrag", &SurfaceInfo::surfaceDrag);
}

}  // namespace game
