#pragma once

#include <memory>
#include <optional>

#include "framework/controller.h"
#include "tycoon/departments/department_type.h"
#include "tycoon_ui/missions/mission_type.h"

namespace game {

class MilestoneTrack;
class Milestone;
class Mission;
class MissionData;
class MissionUI;

/// The story of the current city: it keeps the first unfinished mission active, counts what the
/// game reports toward it, pays its reward and moves on. A mission's state lives in the save, in
/// the scope of its city.
class MissionController : public Controller {
 public:
  static void Describe(Schema<MissionController>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void Initialize() override;

  void InitializeMissionsDeferred();
  /// Loads the track of the city that has just loaded, unless it is the one loaded already.
  void InitializeMissions();
  void AddProgress(double amount, MissionType type);
  /// A report of one shop, which a mission that names another shop does not count.
  void AddProgress(double amount, MissionType type, DepartmentType department);
  void NextMission();
  void StartMission();
  void CompleteCurrentMission();
  void CompleteMissionNow(const Mission& mission);

  /// Of the loaded track; false for an id that is not in it.
  bool IsComplete(std::string_view id);
  /// As the save has it, with or without a track.
  static bool IsComplete(std::string_view id, std::string_view sceneId);
  std::shared_ptr<Mission> GetMission(std::string_view missionId) const;
  const std::shared_ptr<Mission>& GetCurrentMission() const { return activeMission; }
  /// The active mission's design, or null.
  Ref<MissionData> ActiveMissionData() const;
  /// Empty without one.
  std::string ActiveMissionId() const;
  void HideMissionPointer();

  static inline Ref<MissionController> instance;
  static inline Event<Mission&> OnMissionStatusChanged;
  static inline Event<> OnMissionsUpdatedEvent;
  static inline Event<> OnMissionsLoadedEvent;

  /// The active missions of the track, in its order; a mission's place here is its index.
  std::vector<std::shared_ptr<Mission>> missions;
  std::vector<std::shared_ptr<Milestone>> milestones;
  std::shared_ptr<Mission> activeMission;
  int currentMissionIndex = 0;
  Ref<MissionUI> missionUIContainer;
  /// The marker over the city, and the city's object that it stands on now.
  Ref<SceneObject> currentMissionPointer;
  Ref<SceneObject> currentMissionPointerData;
  /// A completed mission is being finished, and the next has not started.
  bool completingMission = false;
  bool movingToNextMission = false;
  std::shared_ptr<Milestone> currentMilestone;
  float completingMissionTimer = 0;
  /// The city whose track is loaded.
  std::string initializedForScene;

 private:
  void CountProgress(double amount, MissionType type, std::optional<DepartmentType> department);
  void LoadMissionMilestones();
  void SetActiveMission(const std::shared_ptr<Mission>& mission, int missionIndex);
  void ReadTargetLevel(Mission& mission) const;
  bool IsMetOnActivation(Mission& mission) const;
  void PlaceMissionPointer();
  void FollowForMission(const MissionData& data) const;
  void CheckCompletingMissions();
  void StartCompletion(std::shared_ptr<Mission> mission);
  Routine CompleteMission(std::shared_ptr<Mission> mission);
  /// Pays a completed mission that is still waiting for its reward, and saves both together.
  void SettleUnpaidMission();
  void StopUnderway();
  Routine MoveToNextMission();
  void PayReward(const Mission& mission);
  void SayMissionComplete();
  void EndTrack();
  bool IsMissionCityReady(const MissionData& data) const;

  /// Completed, and its reward not yet paid.
  std::shared_ptr<Mission> unpaidMission;
  RoutineHandle completionRoutine;
  RoutineHandle nextMissionRoutine;
};

}  // namespace game
