/*
 * Lets the player put up a mission's item with a tap and a wait. Touched starts the construction,
 * OnUpdate counts its time and Build shows the finished item and reports progress to the mission.
 * Initialize takes a shortcut to Build when the mission is already recorded as complete, so an
 * item built earlier is simply there.
 */
#include "tycoon/props/buildable_mission_item.h"

#include "engine/content/schema.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/world/world_text.h"
#include "framework/flow/game_controller.h"
#include "services/audio/audio_controller.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void BuildableMissionItem::Describe(Schema<BuildableMissionItem>& schema) {
  schema.Required("relatedMission", &BuildableMissionItem::relatedMission);
  schema.Field("timeToBuild", &BuildableMissionItem::timeToBuild);
  schema.Field("container", &BuildableMissionItem::container);
  schema.Field("containersToActivateOnComplete",
               &BuildableMissionItem::containersToActivateOnComplete);
  schema.Required("buildProgressText", &BuildableMissionItem::buildProgressText);
  schema.Field("buildingAnimationContainer", &BuildableMissionItem::buildingAnimationContainer);
  schema.Field("buildingCompletedParticles", &BuildableMissionItem::buildingCompletedParticles);
  schema.Action("Touched", &BuildableMissionItem::Touched);
  schema.Readout("isComplete", &BuildableMissionItem::IsComplete);
}

void BuildableMissionItem::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &BuildableMissionItem::Initialize);
  ListenWhileEnabled(MissionController::OnMissionsLoadedEvent, &BuildableMissionItem::Initialize);
  // The item may be enabled after both events have fired, so it also sets itself up at once.
  // Initialize therefore has to bear being run several times.
  Initialize();
}

void BuildableMissionItem::Initialize() {
  buildProgressText->SetText("");
  ShowConstruction(false);
  if (IsMissionComplete()) {
    Build();
  } else {
    ShowItem(false);
  }
}

void BuildableMissionItem::Touched() {
  if (!IsMissionActive()) return;
  // A finished item whose mission is still the active one reports its progress again on each tap.
  if (isComplete) {
    ReportProgress();
    return;
  }
  // Another tap during construction repeats the sound but leaves `buildProgress` alone, so the
  // wait doesn't start over.
  isBuilding = true;
  ShowConstruction(true);
  AudioController::instance->PlaySFX(SFX::Construction);
}

void BuildableMissionItem::OnUpdate() {
  if (!isBuilding || isComplete) return;
  // Written before the frame's time is added, so the share can't pass 1: the frame that exceeds
  // `timeToBuild` goes on to Build. With the default of 5 seconds, a progress of 2.5 gives 0.5.
  buildProgressText->SetText(UIController::GetNumberAsPercentage(buildProgress / timeToBuild, 0));
  buildProgress += Time::Delta();
  if (buildProgress <= timeToBuild) return;

  isBuilding = false;
  // Played here and not in Build, so that an item restored by Initialize appears without the
  // effect.
  if (buildingCompletedParticles) buildingCompletedParticles->Play();
  Build();
}

void BuildableMissionItem::Build() {
  buildProgressText->SetText("");
  isComplete = true;
  ShowItem(true);
  ShowConstruction(false);
  ReportProgress();
}

void BuildableMissionItem::ShowItem(bool shown) const {
  // The container, the construction scene and the particles are optional, hence the checks before
  // their use.
  if (container) container->SetActive(shown);
  for (const Ref<SceneObject>& other : containersToActivateOnComplete) other->SetActive(shown);
}

void BuildableMissionItem::ShowConstruction(bool shown) const {
  if (buildingAnimationContainer) buildingAnimationContainer->SetActive(shown);
}

bool BuildableMissionItem::IsMissionActive() const {
  return MissionController::instance->ActiveMissionId() == relatedMission->id;
}

bool BuildableMissionItem::IsMissionComplete() const {
  return MissionController::IsComplete(relatedMission->id, relatedMission->sceneId);
}

void BuildableMissionItem::ReportProgress() const {
  MissionController::instance->AddProgress(1, relatedMission->type);
}

}  // namespace game
