/*
 * Advances a distance along a spline in each update and places the object there, turned along the
 * path if wanted.
 */
#include "engine/animation/spline_follower.h"

#include "engine/animation/spline.h"
#include "engine/content/schema.h"
#include "engine/scene/time.h"

namespace engine {

void SplineFollower::Describe(Schema<SplineFollower>& schema) {
  schema.Field("spline", &SplineFollower::spline);
  schema.Field("followSpeed", &SplineFollower::followSpeed);
  schema.Field("distance", &SplineFollower::distance);
  schema.Field("offset", &SplineFollower::offset);
  schema.Field("faceForward", &SplineFollower::faceForward);
  schema.Field("loop", &SplineFollower::loop);
}

float SplineFollower::PathLength() const { return spline ? spline->Length() : 0; }

void SplineFollower::OnUpdate() {
  const double length = PathLength();
  // This also covers a missing spline, so the dereference and the division below need no checks of
  // their own.
  if (length == 0) return;
  const SplinePath& path = spline->WorldPath();
  // An infinite speed would spoil the running distance for good.
  if (std::isfinite(followSpeed)) distance += followSpeed * Time::Delta();
  // On a length of 10, looping takes 12 to 2 and -3 to 7; otherwise they stop at 10 and 0.
  distance = loop || path.IsClosed() ? distance - std::floor(distance / length) * length
                                     : std::clamp(distance, 0.0, length);

  const SplineSample place = path.EvaluateAtDistance(distance);
  Object().SetPosition(place.Offset(offset));
  if (faceForward) Object().SetRotation(place.Rotation());
}

}  // namespace engine
