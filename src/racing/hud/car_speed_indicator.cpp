#include "racing/hud/car_speed_indicator.h"

#include <cmath>

#include "engine/content/schema.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/text.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

/// The number shown is the speed in metres a second times this.
constexpr float kShownPerSpeed = 3;

}  // namespace

void CarSpeedIndicator::Describe(Schema<CarSpeedIndicator>& schema) {
  schema.Required("progressBarRadial", &CarSpeedIndicator::progressBarRadial);
  schema.Required("carSpeed", &CarSpeedIndicator::carSpeed);
  schema.Field("carMaxSpeed", &CarSpeedIndicator::carMaxSpeed);
  schema.Action("UpdateCurrentSpeed", &CarSpeedIndicator::UpdateCurrentSpeed);
}

void CarSpeedIndicator::UpdateCurrentSpeed(float speed) {
  // The car's forward speed is signed: a car that rolls back on the grid would read "-1".
  // The gauge shows how fast, not which way.
  speed = std::abs(speed);
  currentSpeed = speed / carMaxSpeed;
  progressBarRadial->fillAmount = currentSpeed;
  carSpeed->SetText(UIController::GetNumberAsString(speed * kShownPerSpeed, 0));
}

}  // namespace game
