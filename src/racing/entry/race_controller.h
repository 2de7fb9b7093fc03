#pragma once

#include <memory>

#include "framework/controller.h"
#include "racing/entry/racing_reward.h"
#include "tycoon_ui/cars/car.h"
#include "tycoon_ui/characters/character.h"

namespace game {

class CarData;
class Driver;
class RaceData;
class RaceResultsUI;
class VehicleDefinition;

/// Joins the city to its races: it starts a race from the city, keeps what was picked up on the
/// track, pays the race back in the city, and keeps the race meter, whose racing points over many
/// races unlock three cash claims a cycle.
class RaceController : public Controller {
 public:
  enum class RaceMode { Regular, Challenge };

  static void Describe(Schema<RaceController>& schema);

  void OnCreate() override;
  void Initialize() override;

  /// Loads the track. A race left before its end settles as lost.
  void StartRace(Ref<RaceData> raceData, std::optional<Character> boss = {},
                 bool challenge = false);

  void SetCurrentCar(Ref<CarData> car);
  /// Among the garage's cars; an unknown id changes nothing.
  void SetCurrentCar(std::string_view id);
  Ref<CarData> GetCurrentCar() const { return currentCar; }
  Car GetCurrentCarInstance() const;
  /// The car of every bot that is not a boss: the first of `basicCars`.
  Ref<VehicleDefinition> GetRandomBasicCar() const;

  // The race's pickups and its pay

  void AddCollectedReward(const RacingReward& reward);
  const std::vector<RacingReward>& GetRewards() const { return racingRewards; }
  /// Back in the city: counts the pickups into the pay and opens the results with it.
  void ClaimRewards() { ClaimRewardsPopup(); }
  void ClaimRewardsPopup();
  void CollectRaceResults();
  /// Racing points, cash and the meter `multiplier` times, and the customers to match.
  void CollectRaceResultsMultiplied(float multiplier);
  int GetDriverXPForLastRace() const;
  bool HasRewardsToCollect() const { return rewardsUnpaid; }
  bool IsVideoPending() const { return videoPending; }

  // The race meter

  /// Adds to the saved total.
  void AddAccumulatedRacingPoints(double points);
  double GetAccumulatedRacingPoints();
  /// Whether the next claim of this cycle is due.
  bool IsRacingPointRewardAvailable();
  void ClaimRacingPointReward(int multiplier);
  /// The cash of one claim of the racing-points meter, before its multiplier.
  double RacingPointRewardCash() const;
  void ResetRaceRewardProgress();
  /// When the third claim of the cycle was made, in Unix seconds; 1 before that.
  static std::int64_t GetCooldownStartTime();

  void SetCurrentRace(Ref<RaceData> race) { currentRace = race; }
  Ref<RaceData> GetCurrentRace() const { return currentRace; }
  void SetCurrentBoss(std::optional<Character> boss) { currentBoss = std::move(boss); }
  void SetLastRacePosition(int position) { lastRacePosition = position; }
  bool IsChallenge() const { return isChallenge; }
  double MaxRacingPoints() const { return maxRacingPoints; }
  int RacingPointRewardCooldownInSeconds() const { return racingPointRewardCooldownInSeconds; }
  int ClaimedRacingPointRewards() const { return _claimedRacingPointRewards; }
  void ActivateSkill1() {}
  void ActivateSkill2() {}

  static inline Ref<RaceController> instance;
  static inline Event<> OnCarChanged;
  static inline Event<> OnRacingRewardCollected;

  std::vector<RacingReward> racingRewards;
  Ref<CarData> currentCar;
  /// Set for a boss race until the city has settled it.
  std::optional<Character> currentBoss;
  std::shared_ptr<Driver> currentDriver;
  Ref<RaceData> currentRace;
  double racingPointsReward = 0;
  double cashReward = 0;
  double leaguePointsReward = 0;
  /// League points that the city has paid for the race already, such as a boss's prize: the
  /// results show them with the pickups' points.
  double leaguePointsPaid = 0;
  int customerReward = 0;
  /// From 1; -1 until the racing mode has seen the player finish.
  int lastRacePosition = -1;
  float lastRaceTime = -1;
  /// Set when the player leaves the race by its exit button before the finish: it pays nothing.
  bool leftBeforeFinish = false;
  /// The boss whom the last race started was run against, by name; empty after any other race.
  /// Unlike `currentBoss` it outlives the settling of the race, for its results to tell.
  std::string bossRaceRival;
  std::vector<Ref<VehicleDefinition>> basicCars;
  double maxRacingPoints = 6000;
  int racingPointRewardCooldownInSeconds = 14400;
  bool isChallenge = false;
  double racingPointsAccumulated = 0;
  float racePositionUpdateInterval = 0.1f;
  RaceMode raceMode = RaceMode::Regular;
  /// What a driver's skill boosts a car with; its length is the skill's.
  Template<> boostPrefab;

 private:
  void PayRaceResults(double multiplier);
  void ShowCollectedToast(double racingPoints, double cash, double customers) const;
  void WatchResultsVideo();
  std::string RaceKey(std::string_view prefix) const;

  int _claimedRacingPointRewards = 0;
  /// Between the rewards popup opening and the first collection: later ones pay nothing.
  bool rewardsUnpaid = false;
  /// While a video for the results plays, the popup's buttons do nothing.
  bool videoPending = false;
};

}  // namespace game
