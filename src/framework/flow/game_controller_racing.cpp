#include <cmath>

#include "framework/flow/game_controller.h"
#include "framework/statistics/stats_manager.h"
#include "racing/entry/race_controller.h"
#include "services/audio/audio_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/characters/character_controller.h"

namespace game {
namespace {

/// The customers that every race sends to the garage.
constexpr int kCustomersPerRace = 10;

/// `value` raised by a permanent booster's effect, cut to a whole number.
int Boosted(PermaBoosterType type, int value) {
  const double effect = GarageController::GetPermaBooster(type).GetEffect();
  return effect > 0 ? static_cast<int>((effect + 1) * value) : value;
}

}  // namespace

void GameController::EnterRace() {
  if (const std::optional<Character>& boss = RaceController::instance->currentBoss) {
    boss->SayPhrase(Character::Phrase::TauntStartOfRace);
    CharacterController::instance->manager.SayPhrase(Character::PhraseManager::RaceGoodLuck);
  }
  AudioController::instance->PlayRaceMusic();
}

void GameController::CheckReturnFromRacing() {
  RaceController& races = *RaceController::instance;
  GarageController& garage = *GarageController::instance;
  const int position = races.lastRacePosition;

  if (races.currentBoss) {
    log::Info("Last race position: {}", position);
    // TODO(LeagueController): settle the boss race. Won (position 1): "BossRaceWon" with the
    // currentLeagueLevel, LevelUpMilestone, BossRacesWon + 1, then either the boss's
    // MilestoneRaceWinCheer, the manager's GreatBossRace, 500 PrestigePoints and SetTotalRP(0), or
    // at the city's last milestone FinalRaceWinCheer, GreatFinalBossRace, 500 PrestigePoints,
    // "BossRaceFinalWon" and BossBeaten completed; WinBossRace progress. Lost: the boss's
    // FinalRaceLossTaunt, the manager's LostRace and "BossRaceLost" with the level and the place.
    races.currentBoss.reset();
    // TODO(MissionController): AddProgress(1, AttemptBossRace).
  }

  int points = static_cast<int>(garage.GetExtraRPMultiplier()) * acquiredRacingPoints;
  points = Boosted(PermaBoosterType::RacingPointsIncome, points);
  // TODO(CityData): times the city's racingPointsMultiplier, a single-precision product.
  const float cityMultiplier = 1;
  double reward = cityMultiplier * static_cast<float>(points);
  if (GarageController::RaceManagerActive()) reward *= 2;
  races.racingPointsReward = reward;
  const int customers = Boosted(PermaBoosterType::CustomersPerRace, kCustomersPerRace);
  races.customerReward = customers;

  races.ClaimRewards();
  acquiredRacingPoints = 0;
  garage.SpawnCustomers(customers);
  // TODO(MissionController): AddProgress(1, Race).

  const StatId car = races.currentCar->statId;
  constexpr auto kDriven = CarStatSubStatId::RacesDriven;
  StatsManager::instance->UpdateStat(car, kDriven, CumulativeStat(kDriven, 1));
  if (position == 1) {
    constexpr auto kWon = CarStatSubStatId::RacesWon;
    StatsManager::instance->UpdateStat(car, kWon, CumulativeStat(kWon, 1));
  }
}

}  // namespace game
