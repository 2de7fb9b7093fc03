/*
 * Keeps an authored path in its object's space and derives the world-space one on demand.
 */
#include "engine/animation/spline.h"

#include "engine/animation/spline_content.h"
#include "engine/content/schema.h"

namespace engine {

void Spline::Describe(Schema<Spline>& schema) {
  schema.Required("path", &Spline::path);
  schema.Readout("length", &Spline::Length);
}

void Spline::SetLocalPath(SplinePath value) {
  path = std::move(value);
  // An empty version equals no transform version, so the next query rebuilds the world path.
  worldPathVersion.reset();
}

const SplinePath& Spline::WorldPath() const {
  if (worldPathVersion != Object().TransformVersion()) {
    worldPathVersion = Object().TransformVersion();
    worldPath = path.Transformed(Object().Matrix());
  }
  return worldPath;
}

}  // namespace engine
