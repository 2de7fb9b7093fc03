#pragma once

#include <string>
#include <vector>

#include "support/test_game.h"

namespace game {
class MissionData;
}

namespace test {

/// What one city took the test player: from arriving there to leaving it with its league won.
struct CityFigures {
  std::string scene;
  /// Seconds of the game's clock while the player was playing it, and days of the calendar.
  double playSeconds = 0;
  double days = 0;
  /// The manager's level when the player first looked around on arrival.
  int managerLevelOnArrival = 0;
  /// What he carries then, which no league's income multiplier should raise.
  double managerCapacityOnArrival = 0;
  /// The most that the city asked or offered in cash, and its league's cash requirement.
  double largestPrice = 0;
  double cashRequirement = 0;
  int bossRacesLost = 0;
  /// The level of the car that the player brought to the city's first boss race.
  int carLevelAtFirstBossRace = 0;
};

/// A player who plays the whole game as a person would, with no purchase and no video: follows the
/// missions, buys what pays best, races, wins the bosses, leagues up, and now and then puts the
/// phone away for a few hours and comes back to collect. It plays through the game's own
/// operations and taps, never by writing state, on the virtual clock of the `TestGame` it holds.
///
/// It stops with a `PlaytestError` when it is stuck: a mission that makes no progress for an
/// hour of play, a price or an income that is not finite, or a city that takes longer than the
/// limit.
class TestPlayer {
 public:
  explicit TestPlayer(TestGame& game) : game(game) {}

  /// From a fresh start: the terms, the consent and the opening lines.
  void StartNewGame();
  /// Plays until `cities` cities have been won (the first counts as one), or throws.
  void PlayLeagues(int cities, double playLimitSecondsPerCity = 6 * 3600.0);
  /// Travels to the seasonal city (its event must be switched on) and wins its league.
  void PlayEvent(double playLimitSeconds = 6 * 3600.0);

  const std::vector<CityFigures>& Figures() const { return figures; }
  /// Seconds of play spent in races, over all cities.
  double RaceSeconds() const { return raceSeconds; }

  /// A session is this much play; then the player is away for a few hours, and at night for longer
  /// with the game closed.
  double sessionSeconds = 20 * 60;
  double awayBetweenSessions = 3 * 3600;
  double awayAtNight = 10 * 3600;
  int sessionsPerDay = 4;

 private:
  void PlayCity(double playLimitSeconds, bool toEvent);
  /// One decision and what it takes to carry it out.
  void Step();
  bool AnswerPopup();
  void DriveRace();
  bool FollowMission();
  /// Throws when the active mission has not moved for too long.
  void CheckMissionMoves(const game::MissionData& data);
  /// Buys what a shop or manager mission asks for, as far as the cash goes.
  bool WorkOnMissionShop(const game::MissionData& mission);
  /// Taps what the mission is about: a pump, a car, a bay, the finish line.
  bool TapForMission(const game::MissionData& mission);
  bool BuyBest();
  bool UpgradeCar();
  bool TryBossRace();
  bool TryLeagueUp();
  bool RaceForPoints();
  void TakeABreak();
  void CheckFigures();
  /// Runs the action, and says in what it failed.
  template <class Action>
  auto Doing(std::string_view what, Action action) -> decltype(action());
  void Wait(double seconds);
  /// Runs frames until the condition holds, or throws with `failure`.
  void Await(bool (*condition)(), double seconds, std::string_view failure);
  double PlayedSeconds() const;

  TestGame& game;
  std::vector<CityFigures> figures;
  double awaySeconds = 0;
  double raceSeconds = 0;
  double sessionStart = 0;
  int sessionsToday = 0;
  /// When the player last raced or upgraded the car, to judge whether a boss race is worth a go.
  int carUpgradesSinceBossRace = 1;
  double lastRaceAt = -1e9;
  double lastBossRaceAt = -1e9;
  /// The city's story has come to its races.
  bool racesShown = false;
  std::string lastMission;
  double lastMissionChange = 0;
  double lastMissionProgress = 0;
};

}  // namespace test
