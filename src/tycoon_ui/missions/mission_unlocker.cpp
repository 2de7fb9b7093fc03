/*
 * Switches a set of objects on or off by the state of one mission. The check runs on creation if
 * asked for, then on level loads, mission updates and status changes while the component is
 * enabled. Each route ends in CheckStatus, which reads the save again before it decides.
 */
#include "tycoon_ui/missions/mission_unlocker.h"

#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "tycoon_ui/events/event_controller.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"

namespace game {

void MissionUnlocker::Describe(Schema<MissionUnlocker>& schema) {
  schema.Required("missionToComplete", &MissionUnlocker::missionToComplete);
  schema.Required("objects", &MissionUnlocker::objects);
  schema.Field("checkOnCreate", &MissionUnlocker::checkOnCreate);
  schema.Field("eventRestriction", &MissionUnlocker::eventRestriction);
  schema.Field("eventId", &MissionUnlocker::eventId);
  schema.Action("Show", &MissionUnlocker::Show);
  schema.Action("Hide", &MissionUnlocker::Hide);
}

void MissionUnlocker::OnCreate() {
  if (checkOnCreate && IsEnabled()) CheckDeferredStatus();
}

void MissionUnlocker::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &MissionUnlocker::CheckDeferredStatus);
  ListenWhileEnabled(MissionController::OnMissionsUpdatedEvent,
                     &MissionUnlocker::CheckDeferredStatus);
  ListenWhileEnabled(MissionController::OnMissionStatusChanged, &MissionUnlocker::CheckStatus);
}

void MissionUnlocker::CheckDeferredStatus() {
  // These events name no mission, so a temporary one is built from the asset to share CheckStatus.
  Mission mission(missionToComplete);
  CheckStatus(mission);
}

void MissionUnlocker::CheckStatus(Mission& mission) {
  // Status changes arrive for other missions too; they are told apart by id and ignored.
  if (!mission.data || mission.data->id != missionToComplete->id) return;
  mission.CheckProgressFromSave();
  const bool inItsCity = mission.data->sceneId == GameController::instance->currentLevel;
  // An open mission hides its objects only in its own city. If it is complete, or belongs
  // elsewhere, the event restriction decides: without one the objects show, with one they need the
  // event to be active.
  if (!mission.completed && inItsCity) return Hide();
  if (!eventRestriction || IsEventOpen()) return Show();
  Hide();
}

bool MissionUnlocker::IsEventOpen() const { return EventController::IsEventActive(eventId); }

void MissionUnlocker::Show() {
  for (const Ref<SceneObject>& object : objects) {
    // A null entry is logged and passed over, so the remaining objects are still switched.
    if (object) {
      object->SetActive(true);
    } else {
      log::Error("A missing object cannot be shown");
    }
  }
}

void MissionUnlocker::Hide() {
  for (const Ref<SceneObject>& object : objects) {
    if (object) {
      object->SetActive(false);
    } else {
      log::Error("{} has a missing object to hide", Object().Name());
    }
  }
}

}  // namespace game
