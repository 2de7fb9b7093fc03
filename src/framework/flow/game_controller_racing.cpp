#include <cmath>
#include <optional>

#include "engine/content/terms.h"
#include "engine/core/strings.h"
#include "framework/flow/game_controller.h"
#include "framework/player/player_controller.h"
#include "framework/statistics/stats_manager.h"
#include "racing/entry/race_controller.h"
#include "services/analytics/analytics_controller.h"
#include "services/audio/audio_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon/level/level_settings.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/leagues/city_data.h"
#include "tycoon_ui/leagues/league_controller.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

/// The customers that every race sends to the garage.
constexpr int kCustomersPerRace = 10;

/// The league points that every won boss race pays.
constexpr double kBossRaceWinPrestigePoints = 500;

/// `value` raised by a permanent booster's effect, cut to a whole number.
int Boosted(PermaBoosterType type, int value) {
  const double effect = GarageController::GetPermaBooster(type).GetEffect();
  return effect > 0 ? static_cast<int>((effect + 1) * value) : value;
}

void AddMissionProgress(MissionType type) {
  if (MissionController::instance) MissionController::instance->AddProgress(1, type);
}

/// What the boss and then the manager say about a boss race, back in the city.
struct BossRaceLines {
  Character boss;
  Character::Phrase bossLine;
  Character::PhraseManager managerLine;

  void Say() const {
    boss.SayPhrase(bossLine);
    CharacterController::instance->manager.SayPhrase(managerLine);
  }
};

/// A won boss race moves the league on; the last one of the city beats its boss.
BossRaceLines SettleBossRaceWon(const Character& boss) {
  RaceController::instance->leaguePointsPaid += kBossRaceWinPrestigePoints;
  LeagueController& leagues = *LeagueController::Instance;
  const std::string level = ToText(leagues.GetCurrentLeagueLevel());
  AnalyticsController::instance->LogCustomEvent("BossRaceWon", level);
  leagues.LevelUpMilestone();
  StatsManager::instance->UpdateCurrentLevelStat(
      LevelStatSubStatId::BossRacesWon, CumulativeStat(LevelStatSubStatId::BossRacesWon, 1));
  PlayerController& player = *PlayerController::instance;
  BossRaceLines lines{boss, Character::Phrase::MilestoneRaceWinCheer,
                      Character::PhraseManager::GreatBossRace};
  if (!leagues.IsFinalMilestone()) {
    player.AddCurrency(CurrencyType::PrestigePoints, kBossRaceWinPrestigePoints);
    leagues.SetTotalRP(0);
  } else {
    lines.bossLine = Character::Phrase::FinalRaceWinCheer;
    lines.managerLine = Character::PhraseManager::GreatFinalBossRace;
    player.AddCurrency(CurrencyType::PrestigePoints, kBossRaceWinPrestigePoints);
    AnalyticsController::instance->LogCustomEvent("BossRaceFinalWon", level);
    StatsManager::instance->UpdateCurrentLevelStat(
        LevelStatSubStatId::BossBeaten, CompletableStat(LevelStatSubStatId::BossBeaten, true));
  }
  AddMissionProgress(MissionType::WinBossRace);
  return lines;
}

std::optional<BossRaceLines> SettleBossRaceLost(const Character& boss, int position, bool left) {
  AnalyticsController::instance->LogCustomEvent(
      "BossRaceLost", ToText(LeagueController::Instance->GetCurrentLeagueLevel()),
      ToText(position));
  if (left) {
    // Nobody beat the player on the road: the manager says why the race was lost, and what next.
    UIController::instance->Notify(engine::ReplaceAll(engine::Translate("Race/LeftBossRace"), "{0}",
                                                      boss.data->DialogueTitle()));
    return std::nullopt;
  }
  return BossRaceLines{boss, Character::Phrase::FinalRaceLossTaunt,
                       Character::PhraseManager::LostRace};
}

}  // namespace

void GameController::EnterRace() {
  if (const std::optional<Character>& boss = RaceController::instance->currentBoss) {
    boss->SayPhrase(Character::Phrase::TauntStartOfRace);
    CharacterController::instance->manager.SayPhrase(Character::PhraseManager::RaceGoodLuck);
  }
  // The online menu plays its own.
  if (IsRaceLevel()) AudioController::instance->PlayRaceMusic();
}

void GameController::CheckReturnFromRacing() {
  RaceController& races = *RaceController::instance;
  GarageController& garage = *GarageController::instance;
  const int position = races.lastRacePosition;

  // The results must be answered before anything else, so a line said before they open would lie
  // under them and be closed unseen when they are collected: the lines come once they are open.
  std::optional<BossRaceLines> bossLines;
  if (races.currentBoss) {
    log::Info("Last race position: {}", position);
    bossLines = position == 1
                    ? SettleBossRaceWon(*races.currentBoss)
                    : SettleBossRaceLost(*races.currentBoss, position, races.leftBeforeFinish);
    races.currentBoss.reset();
    AddMissionProgress(MissionType::AttemptBossRace);
  }
  if (races.leftBeforeFinish) {
    // Left by its exit button: no results to collect, no customers, and no race driven.
    log::Info("The race was left before the finish");
    races.leftBeforeFinish = false;
    races.racingRewards.clear();
    races.leaguePointsPaid = 0;
    acquiredRacingPoints = 0;
    if (bossLines) bossLines->Say();
    return;
  }

  int points = static_cast<int>(garage.GetExtraRPMultiplier()) * acquiredRacingPoints;
  points = Boosted(PermaBoosterType::RacingPointsIncome, points);
  const Ref<CityData> city = LevelSettings::GetCurrentCity();
  const float cityMultiplier = city ? city->racingPointsMultiplier : 1;
  double reward = cityMultiplier * static_cast<float>(points);
  if (GarageController::RaceManagerActive()) reward *= 2;
  races.racingPointsReward = reward;
  const int customers = Boosted(PermaBoosterType::CustomersPerRace, kCustomersPerRace);
  races.customerReward = customers;

  races.ClaimRewards();
  if (bossLines) bossLines->Say();
  acquiredRacingPoints = 0;
  garage.SpawnCustomers(customers);
  AddMissionProgress(MissionType::Race);

  const StatId car = races.currentCar->statId;
  constexpr auto kDriven = CarStatSubStatId::RacesDriven;
  StatsManager::instance->UpdateStat(car, kDriven, CumulativeStat(kDriven, 1));
  if (position == 1) {
    constexpr auto kWon = CarStatSubStatId::RacesWon;
    StatsManager::instance->UpdateStat(car, kWon, CumulativeStat(kWon, 1));
  }
}

}  // namespace game
