#include "tycoon_ui/widgets/tutorial_pointer_ui.h"

#include "engine/content/schema.h"

namespace game {

void TutorialPointerUI::Describe(Schema<TutorialPointerUI>& schema) {
  schema.Required("missionTrigger", &TutorialPointerUI::missionTrigger);
  schema.Required("pointer", &TutorialPointerUI::pointer);
}

// TODO(MissionController): pass the active mission's id, here and, while enabled, on every
// OnMissionsUpdatedEvent.
void TutorialPointerUI::OnStart() { FollowMission({}); }

void TutorialPointerUI::FollowMission(std::string_view activeMissionId) {
  pointer->SetActive(activeMissionId == missionTrigger);
}

}  // namespace game
