/*
 * Answers a tap on the city's race entrance with the race list, or with a notice when the first
 * department is not open.
 */
#include "racing/entry/start_racing.h"

#include "engine/content/schema.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/interface.h"
#include "framework/text/script_localization.h"
#include "tycoon/departments/department.h"
#include "tycoon/level/level_settings.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void StartRacing::Describe(Schema<StartRacing>& schema) {
  schema.Action("Touched", &StartRacing::Touched);
}

void StartRacing::Touched() {
  // A tap on the interface also lies over the entrance behind it, and must not open the list.
  if (engine::Interface::Get().PointerIsOver()) {
    log::Info("Touched over UI element");
    return;
  }
  log::Info("Touched {}", Object().Name());
  // Without level settings there is no department, which is treated like a closed one.
  const Ref<Department> garage =
      LevelSettings::instance ? LevelSettings::instance->GetDepartment(0) : nullptr;
  if (garage && garage->IsOpen()) {
    UIController::instance->Popup(PopupType::RaceSelect);
  } else {
    UIController::instance->QuickNotify(ScriptLocalization::Notification::BuildGarage(), {});
  }
}

}  // namespace game
