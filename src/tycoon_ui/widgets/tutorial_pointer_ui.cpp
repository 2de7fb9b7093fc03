/*
 * Switches the pointer on or off by comparing the active mission's id with the trigger's, at start
 * and on mission updates while enabled.
 */
#include "tycoon_ui/widgets/tutorial_pointer_ui.h"

#include "engine/content/schema.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"

namespace game {

void TutorialPointerUI::Describe(Schema<TutorialPointerUI>& schema) {
  schema.Required("missionTrigger", &TutorialPointerUI::missionTrigger);
  schema.Required("pointer", &TutorialPointerUI::pointer);
}

void TutorialPointerUI::OnEnable() {
  ListenWhileEnabled(MissionController::OnMissionsUpdatedEvent, &TutorialPointerUI::UpdatePointer);
}

// An update raised before this component listened would be missed, so the state is read once here.
void TutorialPointerUI::OnStart() { UpdatePointer(); }

void TutorialPointerUI::UpdatePointer() {
  const Ref<MissionData> active = MissionController::instance->ActiveMissionData();
  pointer->SetActive(active && active->id == missionTrigger->id);
}

}  // namespace game
