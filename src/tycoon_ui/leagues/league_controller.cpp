/*
 * Tracks the player's place on the ladder of leagues and the progress within the current city. The
 * league level is saved globally, while points, milestone and claimed reward are saved under the
 * city's scene name. Both forms of `Initialize` set `currentLeague` first, because the city's
 * saved values are looked up through it. Game events then lead to `UpdateProgress`, which
 * refreshes the figures and notifies listeners. Changing level means storing the new one,
 * initializing again and reloading the game.
 */
#include "tycoon_ui/leagues/league_controller.h"

#include "engine/content/schema.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "framework/statistics/stats_manager.h"
#include "tycoon/departments/department.h"
#include "tycoon/economy/economy_controller.h"
#include "tycoon_ui/cars/player_car.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/inventory/showcase_reward_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr std::string_view kGlobal = GameState::GlobalData;
constexpr double kProgressDelay = 1;

}  // namespace

void LeagueController::Describe(Schema<LeagueController>& schema) {
  schema.Required("leagues", &LeagueController::leagues);
  schema.Readout("currentLeagueLevel", &LeagueController::_currentLeagueLevel);
  schema.Readout("activeLeagueLevel", &LeagueController::_activeLeagueLevel);
  schema.Readout("currentMilestone", &LeagueController::currentMilestone);
  schema.Readout("totalRPCollected", &LeagueController::totalRPCollected);
  schema.Action("DebugAddTotalRP", &LeagueController::DebugAddTotalRP);
  schema.Action("DebugCompleteBossRaces", &LeagueController::DebugCompleteBossRaces);
  schema.Action("LeagueLevelUp", &LeagueController::LeagueLevelUp);
  schema.Action("LeagueLevelDown", &LeagueController::LeagueLevelDown);
}

void LeagueController::OnCreate() { BecomeInstance(*this, Instance); }

// These events can arrive before `Initialize` has run; `UpdateProgress` ignores them until then.
void LeagueController::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &LeagueController::UpdateProgress);
  ListenWhileEnabled(EconomyController::OnUpgradeEvent, &LeagueController::UpdateProgress);
  ListenWhileEnabled(Department::OnDepartmentInitialized, &LeagueController::UpdateProgress);
  ListenWhileEnabled(PlayerController::OnCurrencyUpdated, &LeagueController::UpdateProgress);
}

void LeagueController::Initialize() {
  _currentLeagueLevel = SaveStore().GetDataInt(DataType::LeagueLevel, kGlobal);
  _activeLeagueLevel = _currentLeagueLevel;
  log::Info("Current league level {}", _currentLeagueLevel);
  const int last = static_cast<int>(leagues.size()) - 1;
  // A save from a longer ladder, or a damaged one, plays the nearest league there is.
  if (_currentLeagueLevel > last || _currentLeagueLevel < 0) {
    // With five leagues, a stored 7 becomes 4 and a stored -2 becomes 0. The result is written
    // back, so the next start reads a valid level.
    _currentLeagueLevel = std::clamp(_currentLeagueLevel, 0, last);
    _activeLeagueLevel = _currentLeagueLevel;
    SaveStore().SetDataInt(DataType::LeagueLevel, _currentLeagueLevel, kGlobal);
  }
  currentLeague = {leagues[_currentLeagueLevel]};
  LoadCityProgress();
  UpdateProgressDeferred();
  initialized = true;
}

// Plays a given league without touching the player's own level: only `_activeLeagueLevel` moves,
// and nothing is written to the save.
void LeagueController::Initialize(Ref<LeagueData> leagueData) {
  currentLeague = {leagueData};
  LoadCityProgress();
  _activeLeagueLevel = std::min(IndexOf(leagueData), static_cast<int>(leagues.size()) - 1);
  log::Info("Current league level {}", _activeLeagueLevel);
  UpdateProgressDeferred();
  initialized = true;
}

// Must follow every change of `currentLeague`, or the totals of the previous city would be carried
// over and later saved under the new one.
void LeagueController::LoadCityProgress() {
  totalRPCollected = SaveStore().GetDataDouble(DataType::TotalRP, CityScope());
  currentMilestone = SaveStore().GetDataInt(DataType::LeagueMilestone, CityScope());
  _currentBoss = {currentLeague.data->leagueBoss};
}

// Leagues that share a city scene also share their points, milestone and claimed flag.
std::string LeagueController::CityScope() const { return currentLeague.data->city->sceneName; }

void LeagueController::UpdateProgress() {
  if (!initialized) return;
  // Without an economy in the scene, cash progress counts as 0.
  currentCashProgress =
      EconomyController::instance ? EconomyController::instance->GetCurrentTotalProfits() : 0;
  currentRacingPointProgress = totalRPCollected;
  OnLeagueProgressUpdated.Raise();
}

// `Initialize` sets `initialized` only after calling this, so on the first run a direct update
// would stop at its guard.
void LeagueController::UpdateProgressDeferred() {
  CallAfter(kProgressDelay, &LeagueController::UpdateProgress);
}

// Null until a league is set, so this can be asked before `Initialize`.
Ref<CityData> LeagueController::GetCurrentCity() const {
  return currentLeague.data ? currentLeague.data->city : nullptr;
}

League LeagueController::GetNextLeague() const {
  log::Info("Leagues count {}", leagues.size());
  log::Info("Leagues level {}", _currentLeagueLevel);
  if (_currentLeagueLevel + 1 >= std::ssize(leagues)) return currentLeague;
  return {GetLeague(_activeLeagueLevel + 1)};
}

// On the first league the result is empty, so its data must be checked before use.
League LeagueController::GetPreviousLeague() const {
  if (_currentLeagueLevel <= 0) return {};
  return {GetLeague(_currentLeagueLevel - 1)};
}

Ref<LeagueData> LeagueController::GetLeague(int level) const {
  if (level < 0 || level >= std::ssize(leagues)) return nullptr;
  return leagues[level];
}

int LeagueController::IndexOf(const Ref<LeagueData>& leagueData) const {
  const auto found = std::ranges::find(leagues, leagueData);
  return found == leagues.end() ? -1 : static_cast<int>(found - leagues.begin());
}

// Not capped at 1: 750 points with 500 per milestone give 1.5.
float LeagueController::GetBossRaceProgress() const {
  return static_cast<float>(currentRacingPointProgress /
                            currentLeague.data->RacingPointsPerMilestone());
}

// The comparison is strict: at exactly 500 of 500 the progress reads 1, yet the race is not
// reached.
bool LeagueController::IsBossRaceReached() const {
  return currentRacingPointProgress > currentLeague.data->RacingPointsPerMilestone();
}

bool LeagueController::IsFinalMilestone() const {
  return currentMilestone >= currentLeague.data->milestones;
}

// Replaces the total, stores it for the current city and notifies listeners at once.
void LeagueController::SetTotalRP(double value) {
  totalRPCollected = value;
  SaveStore().SetDataDouble(DataType::TotalRP, totalRPCollected, CityScope());
  UpdateProgress();
}

void LeagueController::AddTotalRP(double points) { SetTotalRP(totalRPCollected + points); }

void LeagueController::LevelUpMilestone() {
  ++currentMilestone;
  SaveStore().SetDataInt(DataType::LeagueMilestone, currentMilestone, CityScope());
}

void LeagueController::DebugCompleteBossRaces() {
  currentMilestone = currentLeague.data->milestones;
  SaveStore().SetDataInt(DataType::LeagueMilestone, currentMilestone, CityScope());
  UpdateProgress();
}

bool LeagueController::LeagueRewardClaimed() const {
  return SaveStore().GetDataBool(DataType::LeagueRewardClaimed, CityScope());
}

// Does not look at the claimed flag itself, so callers ask `LeagueRewardClaimed` first; a second
// call would pay the currencies again.
void LeagueController::ClaimLeagueClearReward() {
  const LeagueRewardData& reward = currentLeague.data->rewardData;
  SaveStore().SetDataBool(DataType::LeagueRewardClaimed, true, CityScope());
  for (const Currency& currency : reward.currencies) {
    PlayerController::instance->AddCurrency(currency.type, currency.amount, CityScope());
  }
  if (!reward.carId.empty()) {
    PlayerInventoryController::instance->AddCarToInventory(reward.carId);
    PlayerCar::NewCarPurchased();
  }
  // Comes after the flag and the currencies, because levelling up switches `currentLeague` and
  // `CityScope` would then name the next city.
  if (reward.leagueUp) {
    LeagueLevelUp();
  } else {
    UIController::instance->RewardShowcase(reward.GenerateRewardShowcaseData());
  }
  // The flag, the reward and the new level reach the file together.
  SaveStore().SaveGame();
}

void LeagueController::LeagueLevelUp() {
  if (_currentLeagueLevel + 1 >= std::ssize(leagues)) return;
  // Stored first because `Initialize` reads the level back from the save.
  SaveStore().SetDataInt(DataType::LeagueLevel, _currentLeagueLevel + 1, kGlobal);
  Initialize();
  GameController::instance->returnFromPrestige = true;
  GameController::instance->LoadGame();
  constexpr auto kNone = LevelStatSubStatId::None;
  StatsManager::instance->UpdateStat(StatId::CitiesCompleted, kNone, CumulativeStat(kNone, 1));
}

void LeagueController::LeagueLevelDown() {
  if (_currentLeagueLevel <= 0) return;
  SaveStore().SetDataInt(DataType::LeagueLevel, _currentLeagueLevel - 1, kGlobal);
  // The reset precedes `Initialize`, which reads the city's progress from the save.
  SaveStore().PrestigeReset();
  Initialize();
  // Done after `Initialize`, when `CityScope` already names the lower league's city, so that
  // city's milestone is the one cleared.
  currentMilestone = 0;
  SaveStore().SetDataInt(DataType::LeagueMilestone, 0, CityScope());
  GameController::instance->returnFromPrestige = true;
  GameController::instance->LoadGame();
}

}  // namespace game
