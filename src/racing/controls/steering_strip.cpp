/*
 * Moves the steering mark along the strip and tells whether a screen point lies low enough to
 * count as on it.
 */
#include "racing/controls/steering_strip.h"

#include "engine/content/schema.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"

namespace game {

void SteeringStrip::Describe(Schema<SteeringStrip>& schema) {
  schema.Required("parentRect", &SteeringStrip::parentRect);
  schema.Required("steeringIndicator", &SteeringStrip::steeringIndicator);
}

void SteeringStrip::UpdateIndicatorPosition(float steeringPosition) {
  // Maps -1 to 0, 0 to half the width and 1 to the full width; 0.5 lands at three quarters.
  const Vec3 onScreen{(steeringPosition + 1) / 2 * engine::Screen::kWidth, 0, 0};
  steeringIndicator->Object().SetLocalPosition(
      {parentRect->Object().PointToLocal(onScreen).x, 0, 0});
}

// Only the upper edge is tested: x plays no part, and a negative local y passes.
bool SteeringStrip::IsInside(Vec2 screenPoint) const {
  const float height = steeringIndicator->Size().y;
  return steeringIndicator->Object().PointToLocal(Vec3(screenPoint, 0)).y < height;
}

}  // namespace game
