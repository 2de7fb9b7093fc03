/*
 * Works out what the manager can carry, how fast he walks and which figure he shows, from his
 * saved level, the super manager's state, a remote setting and a permanent booster. Initialize
 * loads the unit's record first, then derives capacity and speed, and sets up the figure once.
 * Upgrades and booster events later run parts of the same chain again, so the derived values are
 * always rebuilt from the level and not adjusted in place.
 */
#include "tycoon/manager/department_manager.h"

#include "engine/animation/animator.h"
#include "engine/content/schema.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/effects/particle_system.h"
#include "engine/ui/world/world_text.h"
#include "framework/flow/game_controller.h"
#include "platform/services/remote_settings.h"
#include "tycoon/economy/economy.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon/economy/milestone_levels.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/unit.h"
#include "tycoon/manager/manager_office.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/missions/mission_controller.h"

namespace game {
namespace {

constexpr double kSuperCapacityFactor = 3;
constexpr float kSuperSpeedFactor = 2;

bool IsSuperManagerActive() { return GarageController::instance->SuperManagerActive(); }

bool IsEventCity() {
  const Ref<CityData> city = LeagueController::Instance->GetCurrentCity();
  // Without a current city the ordinary figures are used.
  return city && city->eventCity;
}

}  // namespace

void DepartmentManager::Describe(Schema<DepartmentManager>& schema) {
  using Manager = DepartmentManager;
  schema.Field("milestones", &Manager::milestones);
  schema.Field("normalSpeed", &Manager::normalSpeed);
  schema.Field("actionThreshold", &Manager::actionThreshold);
  schema.Field("normalCommandTimerThreshold", &Manager::normalCommandTimerThreshold);
  schema.Field("boostedCommandTimerThreshold", &Manager::boostedCommandTimerThreshold);
  schema.Required("managerOffice", &Manager::managerOffice);

  schema.Required("defaultManager", &Manager::defaultManager);
  schema.Required("superManager", &Manager::superManager);
  schema.Required("eventManager", &Manager::eventManager);
  schema.Required("eventSuperManager", &Manager::eventSuperManager);
  schema.Required("superManagerParticles", &Manager::superManagerParticles);
  schema.Required("cashCollectParticles", &Manager::cashCollectParticles);
  schema.Required("cashDropoffParticles", &Manager::cashDropoffParticles);
  schema.Required("activationEffect", &Manager::activationEffect);
  schema.Required("deactivationEffect", &Manager::deactivationEffect);
  schema.Field("cargoObjects", &Manager::cargoObjects);
  schema.Required("cargoText", &Manager::cargoText);

  schema.Action("Upgrade", &Manager::Upgrade);
  schema.Readout("state", &Manager::state);
  schema.Readout("level", &Manager::level);
  schema.Readout("cargo", &Manager::cargo);
}

void DepartmentManager::OnCreate() {
  unit = GetComponent<Unit>();
  agent = GetComponent<NavMeshAgent>();
}

void DepartmentManager::OnEnable() {
  // These events refresh capacity and speed; the figure changes through SetupSuperManager and
  // SetupDefaultManager.
  ListenWhileEnabled(Booster::OnBoosterEnabledEvent, &DepartmentManager::UpdateBoosters);
  ListenWhileEnabled(Booster::OnBoosterDisabledEvent, &DepartmentManager::UpdateBoosters);
  ListenWhileEnabled(GameController::OnLevelLoaded, &DepartmentManager::Initialize);

  // The earnings of a race or an absence are worked out from his capacity before the level is
  // announced. There is no game around him when a tool only draws the city.
  if (GameController::instance) Initialize();
}

// Can run several times, on enabling and on each level load. The record must be loaded before
// UpdateBoosters, since capacity and price depend on the level. The figure is set up on the first
// run alone, because ShowFigure creates a change effect each time.
void DepartmentManager::Initialize() {
  unit->Initialize();
  LoadUnitData();
  UpdateBoosters();
  if (initialized) return;
  if (IsSuperManagerActive()) {
    SetupSuperManager();
  } else {
    SetupDefaultManager();
  }
  initialized = true;
}

void DepartmentManager::LoadUnitData() {
  log::Info("Loading Manager Data");
  // With no saved values he starts with empty cargo at level 1.
  cargo = unit->GetData(Unit::DataType::Cash, 0);
  level = unit->GetDataInt(Unit::DataType::Level, 1);
  SetVisualCargoLevel();
  managerOffice->UpdateUI();
}

void DepartmentManager::Upgrade() {
  // Raised before it is stored, so the field and the record agree. The economy values follow
  // before the event is fired, so that its listeners find the new capacity and price.
  unit->SetData(Unit::DataType::Level, ++level);
  SetEconomyValues();
  EconomyController::instance->FireUpgradeEvent();
  managerOffice->UpdateUI();
  MissionController::instance->AddProgress(1, MissionType::UpgradeManager);
}

void DepartmentManager::SetEconomyValues() {
  milestone = milestone_levels::MilestoneAt(milestones, level);
  // Assigned afresh on each call, so the factors below do not pile up. A capacity of 100 becomes
  // 300 with the super manager, and 450 if the remote multiplier is 1.5.
  cargoMax = Economy::GetManagerCapacity(milestone, level);
  if (IsSuperManagerActive()) cargoMax *= kSuperCapacityFactor;
  cargoMax *= platform::RemoteSettings::Get().GetFloat(
      GameController::instance->currentLevel + "-ManagerCapacityMultiplier", 1);
  upgradeCost = Economy::GetManagerUpgradeCost(level);
  UpdatePermaBoosters();
}

void DepartmentManager::UpdateBoosters() {
  // Must come first: it refreshes the speed bonus that SetManagerSpeed multiplies in.
  SetEconomyValues();
  SetManagerSpeed();
}

void DepartmentManager::UpdatePermaBoosters() {
  const double bonus =
      GarageController::GetPermaBooster(PermaBoosterType::ManagerSpeed).GetEffect();
  // Stored as a factor: an effect of 0.25 gives 1.25. The agent's speed does not change until
  // SetManagerSpeed runs.
  _speedBonusPercentage = static_cast<float>(1 + bonus);
}

void DepartmentManager::SetManagerSpeed() {
  const bool isSuper = IsSuperManagerActive();
  // With a normal speed of 3.5, the super manager and a factor of 1.25 this is 3.5 * 2 * 1.25 =
  // 8.75.
  agent->speed = normalSpeed * (isSuper ? kSuperSpeedFactor : 1) * _speedBonusPercentage;
  commandTimerThreshold = isSuper ? boostedCommandTimerThreshold : normalCommandTimerThreshold;
}

void DepartmentManager::SetupSuperManager() {
  ShowFigure(IsEventCity() ? eventSuperManager : superManager, activationEffect);
  superManagerParticles->Play();
}

void DepartmentManager::SetupDefaultManager() {
  ShowFigure(IsEventCity() ? eventManager : defaultManager, deactivationEffect);
  superManagerParticles->Stop();
}

// Expects one of the four figures; any other would leave them all hidden. Calling it again with
// the same figure still creates another effect.
void DepartmentManager::ShowFigure(Ref<Animator> figure, Template<> changeEffect) {
  for (const auto& each : {defaultManager, superManager, eventManager, eventSuperManager}) {
    each->Object().SetActive(each == figure);
  }
  // Later animation goes to the figure that is now visible.
  animator = figure;
  Instantiate(changeEffect, Object());
  SetManagerSpeed();
}

int DepartmentManager::GetNextMilestone() const {
  return milestone_levels::Next(milestones, level);
}

int DepartmentManager::GetMilestoneLevel(int atLevel) const {
  return milestone_levels::LastReached(milestones, atLevel);
}

}  // namespace game
