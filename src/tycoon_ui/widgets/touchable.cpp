#include "tycoon_ui/widgets/touchable.h"

#include "engine/content/schema.h"
#include "engine/ui/interface.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void Touchable::Describe(Schema<Touchable>& schema) {
  schema.Field("action", &Touchable::action);
  schema.Field("popupType", &Touchable::popupType);
  schema.Field("relayDepartment", &Touchable::relayDepartment);
  schema.Action("Touched", &Touchable::Touched);
}

void Touchable::Touched() {
  if (engine::Interface::Get().PointerIsOver()) return;
  if (action == TouchAction::RelayTouch) {
    if (relayDepartment) relayDepartment->Send("Touched");
    return;
  }
  // TODO(RaceController): for OpenMyCarPopup, initialise a Car of the field `car`, and
  // SetCurrentCar.
  UIController::instance->Popup(popupType);
}

}  // namespace game
