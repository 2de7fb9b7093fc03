/*
 * Runs a city's story as a loop driven by game events. A loaded level leads, after a short delay,
 * to LoadMissionMilestones, which rebuilds the missions and activates the first unfinished one;
 * reports of progress then pass through CountProgress until that mission is complete.
 * StartCompletion begins a routine that pays the reward after the mission's delay. Meanwhile the
 * tick, as long as completingMission holds, keeps calling NextMission until another mission is
 * active or the track ends. The unpaidMission field marks a reward still owed, so that a pause or
 * a quit can pay it early.
 */
#include "tycoon_ui/missions/mission_controller.h"

#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "framework/save/game_state_controller.h"
#include "tycoon/camera/camera_control.h"
#include "tycoon/departments/department.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/gas_station/gas_station.h"
#include "tycoon/level/level_settings.h"
#include "tycoon/manager/department_manager.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/missions/milestone.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/missions/mission_pointers.h"
#include "tycoon_ui/missions/mission_ui.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr double kInitializeDelay = 0.5;

/// The story of the league's city. A city without one has none.
Ref<MilestoneTrack> CurrentCityTrack() {
  const Ref<CityData> city = LeagueController::Instance->GetCurrentCity();
  return city ? city->milestoneTrack : nullptr;
}

Ref<Department> CityDepartment(DepartmentType type) {
  // Null when no city is loaded, so callers test the result before they read a level from it.
  return LevelSettings::instance ? LevelSettings::instance->GetDepartmentWithType(type) : nullptr;
}

const std::string& CurrentLevel() { return GameController::instance->currentLevel; }

/// The kinds whose missions follow the level of the shop that they name.
bool NamesItsShop(MissionType type) {
  return type == MissionType::UpgradeDepartments || type == MissionType::HireEmployee ||
         type == MissionType::UpgradeEmployeeSpeed;
}

}  // namespace

void MissionController::Describe(Schema<MissionController>& schema) {
  schema.Field("missionUIContainer", &MissionController::missionUIContainer);
  schema.Required("currentMissionPointer", &MissionController::currentMissionPointer);
  schema.Action("CompleteCurrentMission", &MissionController::CompleteCurrentMission);
  schema.Action("NextMission", &MissionController::NextMission);
  schema.Readout("activeMission", &MissionController::ActiveMissionId);
  schema.Readout("currentMissionIndex", &MissionController::currentMissionIndex);
  schema.Readout("completingMission", &MissionController::completingMission);
  schema.Readout("initializedForScene", &MissionController::initializedForScene);
}

void MissionController::OnCreate() { BecomeInstance(*this, instance); }

void MissionController::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &MissionController::InitializeMissionsDeferred);
  ListenWhileEnabled(GameController::OnTickEvent, &MissionController::CheckCompletingMissions);
}

// Again after a cloud restore or a new consent: what was loaded belongs to the save that is gone.
void MissionController::Initialize() {
  // The panel is part of the HUD, which another manager brings.
  if (!missionUIContainer) missionUIContainer = FindComponent<MissionUI>(Inactive::Include);
  HideMissionPointer();
  // Clearing initializedForScene is what lets InitializeMissions load the same city again;
  // otherwise its first check would return. On the first call there is nothing to stop or clear.
  if (initialized) {
    StopUnderway();
    initializedForScene.clear();
    activeMission.reset();
  }
  initialized = true;
}

// A reward that is due goes into the save that the game leaves with, so that it is neither lost nor
// paid again.
void MissionController::OnApplicationPause(bool paused) {
  if (paused) SettleUnpaidMission();
}

void MissionController::OnApplicationQuit() { SettleUnpaidMission(); }

void MissionController::SettleUnpaidMission() {
  if (!unpaidMission) return;
  // The routine is stopped first and the field emptied before the payment, so that the same reward
  // cannot be paid again when the game resumes. The completingMission flag stays set, so the tick
  // still moves on to the next mission.
  completionRoutine.Stop();
  const std::shared_ptr<Mission> mission = std::exchange(unpaidMission, nullptr);
  PayReward(*mission);
  OnMissionStatusChanged.Raise(*mission);
  SaveStore().SaveGame();
}

// Drops whatever the routines were doing, an unpaid reward included: it is cleared here, not paid.
// Both flags must fall too, or completingMission would hold back the next completion and
// movingToNextMission would keep NextMission from starting a routine.
void MissionController::StopUnderway() {
  completionRoutine.Stop();
  nextMissionRoutine.Stop();
  unpaidMission.reset();
  completingMission = false;
  movingToNextMission = false;
  completingMissionTimer = 0;
}

void MissionController::InitializeMissionsDeferred() {
  CallAfter(kInitializeDelay, &MissionController::InitializeMissions);
}

void MissionController::InitializeMissions() {
  // A repeated load event for the same city ends here and keeps the missions and whatever is under
  // way.
  if (CurrentLevel() == initializedForScene) return;
  if (GameController::instance->currentGameMode != GameController::Mode::Tycoon) return;
  // The level that is loading calls again once it is there.
  if (GameController::instance->IsLoadingLevel()) return;
  // Noted before loading, so a city without a track also counts as initialized and is not tried
  // again at the next event.
  initializedForScene = CurrentLevel();
  log::Info("Initializing missions");
  LoadMissionMilestones();
  OnMissionsUpdatedEvent.Raise();
}

void MissionController::LoadMissionMilestones() {
  log::Info("Loading Mission Milestones");
  // What was under way belongs to another city, or to a save that is gone.
  StopUnderway();
  missions.clear();
  milestones.clear();
  currentMilestone.reset();
  activeMission.reset();

  const Ref<MilestoneTrack> track = CurrentCityTrack();
  if (!track) return;
  for (const Ref<MilestoneData>& data : track->milestoneData) {
    auto milestone = std::make_shared<Milestone>();
    milestone->SetData(data);
    for (const std::shared_ptr<Mission>& mission : milestone->missions) {
      // The link must be in place before Initialize, which may complete the mission and then has
      // its milestone recount. It is a weak pointer because the milestone already owns its
      // missions, and two shared ones would keep each other alive.
      mission->milestone = milestone;
      mission->Initialize();
    }
    milestones.push_back(std::move(milestone));
  }
  if (milestones.empty()) return;

  bool chosen = false;
  for (const std::shared_ptr<Milestone>& milestone : milestones) {
    int completed = 0;
    for (const std::shared_ptr<Mission>& mission : milestone->missions) {
      // Inactive missions stay out of the missions list, so they take no index and are never made
      // current.
      if (!mission->data || !mission->data->active) continue;
      mission->CheckProgressFromSave();
      if (!chosen && !mission->completed) {
        // The mission is appended further down, so the present size is the index it will get: with
        // three missions listed already, it becomes number 3, counting from 0.
        SetActiveMission(mission, static_cast<int>(missions.size()));
        chosen = true;
      }
      // Activation may have completed the mission on the spot, for instance through a level
      // reached earlier, so its state is read again before it is counted. The search does not go
      // on to another mission in that case; the tick moves the story along.
      mission->CheckProgressFromSave();
      if (mission->completed) ++completed;
      missions.push_back(mission);
    }
    milestone->data->completed = completed >= std::ssize(milestone->data->missionDataList);
  }
  OnMissionsLoadedEvent.Raise();
}

void MissionController::SetActiveMission(const std::shared_ptr<Mission>& mission,
                                         int missionIndex) {
  const MissionData& data = *mission->data;
  log::Info("{}", data.description);
  // This has to be cleared before any progress is counted below, because CountProgress starts a
  // completion only while the flag is down.
  completingMission = false;
  if (missionUIContainer) missionUIContainer->SetUnchecked(0);
  activeMission = mission;
  currentMissionIndex = missionIndex;
  currentMilestone = mission->milestone.lock();

  log::Info("Checking static mission targets");
  // A level reached before the mission began counts toward it. With a target of 5 and a shop at
  // level 7, progress is set to 7; adding 0 then changes nothing but saves the value, finds the
  // target reached and completes the mission, which brings progress back to 5.
  if (data.useTargetLevelAsAmount) {
    ReadTargetLevel(*mission);
    log::Info("Progress {} / {}", data.progress, data.targetAmount);
    AddProgress(0, data.type);
  }
  PlaceMissionPointer();
  FollowForMission(data);

  // No update event is raised on this path, as CompleteCurrentMission raises it through
  // CountProgress.
  if (IsMetOnActivation(*mission)) {
    CompleteCurrentMission();
    return;
  }
  OnMissionsUpdatedEvent.Raise();
}

// Replaces the progress with the level the game holds now. If the shop or the manager is not
// there, or the type is not listed, the progress from the save stays.
void MissionController::ReadTargetLevel(Mission& mission) const {
  MissionData& data = *mission.data;
  const Ref<Department> department = CityDepartment(data.departmentType);
  switch (data.type) {
    case MissionType::UpgradeDepartments:
      if (department) data.progress = department->productQualityLevel;
      return;
    case MissionType::HireEmployee:
      if (department) data.progress = department->employeeCount;
      return;
    case MissionType::UpgradeEmployeeSpeed:
      if (department) data.progress = department->employeeTrainingLevel;
      return;
    case MissionType::UpgradeManager:
      if (LevelSettings::instance && LevelSettings::instance->manager) {
        data.progress = LevelSettings::instance->manager->level;
      }
      return;
    case MissionType::WinBossRace:
      data.progress = LeagueController::Instance->currentMilestone;
      return;
    default:
      return;
  }
}

// Catches goals that were met before the mission became active, such as a shop that is already
// open. A mission already complete gives false, so one that the level check has just finished is
// not completed a second time.
bool MissionController::IsMetOnActivation(Mission& mission) const {
  const MissionData& data = *mission.data;
  const bool inItsCity =
      CurrentLevel() == data.sceneId && !GameController::instance->IsLoadingLevel();
  if (inItsCity && !mission.IsComplete()) {
    if (const auto type = UnlockedDepartment(data.type)) {
      const Ref<Department> department = CityDepartment(*type);
      return department && department->IsOpen();
    }
    if (data.type == MissionType::UnlockGasPump) {
      const Ref<GasStation> station =
          LevelSettings::instance ? LevelSettings::instance->gasStation : nullptr;
      return station && station->GetAvailableGasPump();
    }
    if (data.type == MissionType::ActivateSuperManager) {
      return GarageController::instance->SuperManagerActive();
    }
  }
  // The league level does not depend on the loaded city, so this test stands outside the city
  // check.
  return data.type == MissionType::Prestige && !mission.IsComplete() &&
         LeagueController::Instance->GetCurrentLeagueLevel() >= data.targetLeagueLevel;
}

void MissionController::PlaceMissionPointer() {
  const LevelSettings* city = LevelSettings::instance.Get();
  if (!city || !city->missionPointers) {
    log::Info("Not setting missionpointer as LevelSettings.instance is null");
    currentMissionPointerData = nullptr;
  } else {
    currentMissionPointerData = city->missionPointers->GetPointer(ActiveMissionId());
  }
  if (!currentMissionPointerData) {
    HideMissionPointer();
    return;
  }
  currentMissionPointer->SetActive(true);
  const Vec3 target = currentMissionPointerData->Position();
  // The marker keeps its own height and takes only x and z from the target: a marker at height 12
  // and a target at (3, 0, 8) give (3, 12, 8).
  const Vec3 placed{target.x, currentMissionPointer->Position().y, target.z};
  currentMissionPointer->SetPosition(placed);
  UIController::instance->MoveCameraTo(placed);
}

void MissionController::FollowForMission(const MissionData& data) const {
  const Ref<CameraControl> camera = CameraControl::instance;
  if (data.followCustomer) {
    log::Info("Starting to follow a customer");
    GarageController::SpawnCustomer();
  }
  // The flag is passed on when it is false as well, so that following begun for the previous
  // mission is switched off.
  if (camera) camera->FollowCustomer(data.followCustomer);
  if (data.followCar) {
    log::Info("Starting to follow a car");
    GarageController::SpawnCar();
  }
  if (camera) camera->FollowCar(data.followCar);
}

void MissionController::AddProgress(double amount, MissionType type) {
  CountProgress(amount, type, std::nullopt);
}

void MissionController::AddProgress(double amount, MissionType type, DepartmentType department) {
  CountProgress(amount, type, department);
}

// Counts a report only if its type, the city and, where the mission names one, the shop all match.
// A report without a department passes the shop test, which the controller's own calls rely on.
// The update event is raised whether or not anything was counted.
void MissionController::CountProgress(double amount, MissionType type,
                                      std::optional<DepartmentType> department) {
  if (activeMission && activeMission->data) {
    const MissionData& data = *activeMission->data;
    // A mission that follows one shop's level is not moved by another shop's upgrades.
    const bool itsShop =
        !department || !NamesItsShop(data.type) || *department == data.departmentType;
    if (type == data.type && data.sceneId == CurrentLevel() && itsShop) {
      activeMission->AddProgress(amount);
    }
    // Asked even when the report did not match, so a mission completed by another path is picked
    // up here. The flag keeps later reports from starting the completion, and so the reward,
    // twice.
    if (activeMission->IsComplete() && !completingMission) StartCompletion(activeMission);
  }
  OnMissionsUpdatedEvent.Raise();
}

void MissionController::CompleteCurrentMission() {
  if (!activeMission) return;
  log::Info("Completing current mission");
  // Adding the whole target is enough from any starting point: 3 of 10 becomes 13, and
  // Mission::Complete sets it to 10. The usual type and city checks still apply, so away from the
  // mission's city no progress is added.
  AddProgress(activeMission->data->targetAmount, activeMission->data->type);
}

void MissionController::CompleteMissionNow(const Mission& mission) {
  const auto loaded = std::ranges::find_if(
      missions, [&](const std::shared_ptr<Mission>& each) { return each.get() == &mission; });
  // The loaded object is preferred, so that the routine works on the same mission as the list. One
  // that is not loaded is copied, because the routine outlives the caller's reference.
  StartCompletion(loaded != missions.end() ? *loaded : std::make_shared<Mission>(mission));
}

void MissionController::StartCompletion(std::shared_ptr<Mission> mission) {
  completingMission = true;
  // Recorded before the routine starts, so that a pause at any point of its delay finds the reward
  // still owed.
  unpaidMission = mission;
  completionRoutine = StartRoutine(CompleteMission(std::move(mission)));
}

Routine MissionController::CompleteMission(std::shared_ptr<Mission> mission) {
  HideMissionPointer();
  co_await Seconds(mission->data->delay);
  const MissionType type = mission->data->type;
  if (type == MissionType::UpgradeDepartments || type == MissionType::UpgradeManager ||
      type == MissionType::UpgradeCar) {
    // A popup that must be answered, such as uncollected earnings, stays.
    UIController::instance->HideSkippablePopups();
  }
  // Cleared before paying and only after the delay: from here on SettleUnpaidMission has nothing
  // to pay.
  unpaidMission.reset();
  PayReward(*mission);
  if (mission->data->spawnCustomersOnCompletion > 0) {
    GarageController::instance->SpawnCustomers(mission->data->spawnCustomersOnCompletion);
  }
  OnMissionStatusChanged.Raise(*mission);
}

void MissionController::CheckCompletingMissions() {
  if (!completingMission) {
    completingMissionTimer = 0;
    return;
  }
  completingMissionTimer += GameController::instance->tickStep;
  // With a tickStep of 1 the sums 1 to 5 return and the sixth tick goes on. The timer then starts
  // over, so NextMission is tried again and again while completingMission holds.
  if (completingMissionTimer <= 5) return;
  completingMissionTimer = 0;
  NextMission();
}

void MissionController::NextMission() {
  if (!activeMission || !activeMission->data) return;
  // The tick may call again while the routine is still waiting, and movingToNextMission keeps a
  // second one from starting.
  if (activeMission->IsComplete() && !movingToNextMission) {
    movingToNextMission = true;
    nextMissionRoutine = StartRoutine(MoveToNextMission());
  }
}

Routine MissionController::MoveToNextMission() {
  // Waits one second longer than the mission's own delay.
  if (activeMission && activeMission->data) co_await Seconds(activeMission->data->delay + 1);
  const int next = currentMissionIndex + 1;
  if (next < std::ssize(missions)) {
    const std::shared_ptr<Mission> mission = missions.at(next);
    // Finished missions are passed one at a time. With mission 2 active, 3 complete and 4 open,
    // the first run only sets the index to 3; a later tick starts another run, which takes 4. The
    // active mission remains number 2 until then, and being complete it lets NextMission through.
    if (mission->IsComplete()) {
      // The tick goes on looking from there while `completingMission` holds.
      currentMissionIndex = next;
    } else {
      // A city's levels can be read only in the city, and not while a level loads. A chest on
      // show is looked at before the next mission is said.
      co_await Until([this, mission] {
        return IsMissionCityReady(*mission->data) &&
               !UIController::instance->IsPopupOpen(PopupType::RewardShowcase);
      });
      SetActiveMission(mission, next);
      StartMission();
    }
  } else {
    EndTrack();
  }
  movingToNextMission = false;
}

bool MissionController::IsMissionCityReady(const MissionData& data) const {
  return CurrentLevel() == data.sceneId && !GameController::instance->IsLoadingLevel() &&
         GameController::instance->currentGameMode == GameController::Mode::Tycoon;
}

void MissionController::EndTrack() {
  // With no active mission, NextMission returns at its first check, so the ticks that follow do
  // nothing even though completingMission is still set.
  activeMission.reset();
  HideMissionPointer();
  if (CameraControl::instance) CameraControl::instance->FollowCustomer(false);
  OnMissionsUpdatedEvent.Raise();
}

// The flag stays as it is: a mission that was met as it became active is being completed.
void MissionController::StartMission() {
  if (!activeMission || !activeMission->data) return;
  UIController::instance->Dialogue(activeMission->data->descriptionLocalized.Text(),
                                   CharacterController::instance->managerCharacterData);
}

bool MissionController::IsComplete(std::string_view id) {
  const std::shared_ptr<Mission> mission = GetMission(id);
  log::Info("Checking mission complete status for {}", id);
  if (!mission) {
    log::Info("Mission is null");
    return false;
  }
  // Rereads the save, so the answer does not depend on what is in memory.
  return mission->IsComplete();
}

bool MissionController::IsComplete(std::string_view id, std::string_view sceneId) {
  return Mission::IsComplete(id, sceneId);
}

// Searches only the loaded city's active missions, so the id of an inactive one gives null as
// well.
std::shared_ptr<Mission> MissionController::GetMission(std::string_view missionId) const {
  const auto found = std::ranges::find_if(missions, [&](const std::shared_ptr<Mission>& mission) {
    return mission->Id() == missionId;
  });
  return found == missions.end() ? nullptr : *found;
}

Ref<MissionData> MissionController::ActiveMissionData() const {
  return activeMission ? activeMission->data : nullptr;
}

std::string MissionController::ActiveMissionId() const {
  return activeMission && activeMission->data ? activeMission->data->id : std::string();
}

void MissionController::HideMissionPointer() {
  if (currentMissionPointer) currentMissionPointer->SetActive(false);
}

}  // namespace game
