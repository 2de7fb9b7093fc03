/*
 * Answers a tap on a city object by relaying it to a department or by opening a popup, first
 * making a car the current one if the action asks for that.
 */
#include "tycoon_ui/widgets/touchable.h"

#include "engine/content/schema.h"
#include "engine/ui/interface.h"
#include "engine/ui/world/world_text.h"
#include "racing/entry/race_controller.h"
#include "tycoon_ui/cars/car.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void Touchable::Describe(Schema<Touchable>& schema) {
  schema.Field("action", &Touchable::action);
  schema.Field("popupType", &Touchable::popupType);
  schema.Field("relayDepartment", &Touchable::relayDepartment);
  schema.Field("car", &Touchable::car);
  schema.Field("label", &Touchable::label);
  schema.Action("Touched", &Touchable::Touched);
}

void Touchable::Touched() {
  // A tap on the interface drawn over the city is not meant for the object behind it.
  if (engine::Interface::Get().PointerIsOver()) return;
  if (action == TouchAction::RelayTouch) {
    if (relayDepartment) relayDepartment->Send("Touched");
    return;
  }
  // With no car bound, the popup still opens and the current car stays as it was.
  if (action == TouchAction::OpenMyCarPopup && car) {
    // Made, it unlocks a car that the player has earned.
    [[maybe_unused]] const Car view(car);
    RaceController::instance->SetCurrentCar(car);
  }
  UIController::instance->Popup(popupType);
}

bool Touchable::IsLabelAt(const Camera& camera, Vec2 screenPoint) const {
  // A hidden label takes no taps.
  if (!label || !label->IsActiveAndEnabled()) return false;
  return label->ScreenArea(camera).Contains(screenPoint);
}

}  // namespace game
