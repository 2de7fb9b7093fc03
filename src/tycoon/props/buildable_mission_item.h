#pragma once

#include "framework/engine_names.h"

namespace game {

class MissionData;

/// Something in a city that the player builds by tapping it while its mission is the active one.
/// The mission's record is all that is saved of it.
class BuildableMissionItem : public Component {
 public:
  static void Describe(Schema<BuildableMissionItem>& schema);

  void OnEnable() override;
  void OnUpdate() override;

  void Initialize();
  void Touched();

  bool IsComplete() const { return isComplete; }

 private:
  void Build();
  void ShowItem(bool shown) const;
  void ShowConstruction(bool shown) const;

  bool IsMissionActive() const;
  bool IsMissionComplete() const;
  void ReportProgress() const;

  /// templates/park/buildable.json has it as its parameter "mission".
  Ref<MissionData> relatedMission;
  float timeToBuild = 5;
  Ref<SceneObject> container;
  std::vector<Ref<SceneObject>> containersToActivateOnComplete;
  Ref<WorldText> buildProgressText;
  Ref<SceneObject> buildingAnimationContainer;
  Ref<ParticleSystem> buildingCompletedParticles;

  float buildProgress = 0;
  bool isBuilding = false;
  bool isComplete = false;
};

}  // namespace game
