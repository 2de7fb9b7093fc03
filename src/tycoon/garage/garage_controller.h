#pragma once

#include <array>
#include <map>

#include "framework/controller.h"
#include "tycoon/boosters/booster.h"
#include "tycoon/boosters/perma_booster.h"
#include "tycoon/departments/department_upgrade.h"
#include "tycoon_ui/cars/car.h"

namespace game {

class CarData;
class Department;
class Driver;
class DriverData;
class GarageData;

/// The hub of the tycoon half: it sells every upgrade, keeps the cars and the timed boosters, and
/// pays for time spent away. See docs/garage.md.
class GarageController : public Controller {
 public:
  static constexpr int kCashBoostsPerPeriod = 5;

  static void Describe(Schema<GarageController>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void Initialize() override;

  // Purchases. One that is beyond its cap or the player's means changes nothing.

  /// These three are for `currentDepartment`.
  bool UpgradeProductValue();
  void UpgradeEmployeeLevel();
  void UpgradeEmployeeCount();
  /// Lets the car stat of `currentDepartment` be bought up to that shop's milestone.
  void SetCarUpgradeLevels() const;
  static void UpgradeManager();
  static void UpgradeTrack(DepartmentUpgradeType upgradeType);
  /// `departmentData` is the shop to name when the stat is at its cap.
  static void UpgradeCarStat(Ref<CarData> currentCar, CarStatType statType,
                             Ref<GarageData> departmentData);
  static void UnlockDriver(Ref<DriverData> driver);

  void SetCurrentDepartment(Ref<Department> department) { currentDepartment = department; }
  Ref<Department> GetCurrentDepartment() const { return currentDepartment; }

  // Cars and drivers

  void LoadCars();
  Ref<CarData> GetCarData(std::string_view id) const;
  Ref<CarData> GetCarOfDriver(std::string_view driverId) const;
  /// Its place in `playerCars`; 0 for a car that is not there.
  int GetCarIndex(Ref<CarData> carData) const;
  static int GetCarLevel(Ref<CarData> carData);
  void SetCurrentDriver(std::shared_ptr<Driver> driver) { currentDriver = std::move(driver); }
  const std::shared_ptr<Driver>& GetCurrentDriver() const { return currentDriver; }

  // Boosters

  /// Runs the booster of that type for that duration: `AddBooster({BoosterType::RocketFuel, 120})`.
  void AddBooster(const Booster& booster);
  const Booster& GetBooster(BoosterType type) const;
  static PermaBooster GetPermaBooster(PermaBoosterType type);

  // The cash boost: five claims, then a wait.

  void AddCashBoost();
  void ResetRefreshTimers();
  static double GetCashBoostAmount();
  /// When the wait began; `DateTime()` while there is none.
  static DateTime GetLastAdBoostClaimedTime();
  /// Those claimed in the current period.
  static int GetAdBoostClaimCount();
  int GetAdBoostsAvailable() const { return adBoosterCashAvailable; }

  // The sales meter, which multiplies a race's rewards

  static void DoSaleEvent() { OnSaleEvent.Raise(); }
  float GetExtraRPMultiplier() const;
  float GetAutomaticRacingPointsPerMinute() const { return totalRacingPointsPerMinute; }

  // Customers and track cars

  /// Remembers where a customer is, so that their city can put them back when it is next loaded.
  int AddCustomer(std::string id, const SceneObject& customer);
  void RemoveCustomer(const std::string& id) { customers.erase(id); }
  void UpdatePosition(const std::string& id, Vec3 position);
  static void SpawnCustomer();
  void SpawnCustomers(int max);
  static void SpawnCar();
  void SpawnCars(int count);

  // What the store has sold

  /// Bought, or lent by the FastManager booster.
  bool SuperManagerActive() const;
  static bool SuperManagerPurchased();
  static bool FinanceManagerActive();
  static bool RaceManagerActive();
  static bool LaunchOfferPurchased();

  // The manager's advice

  static void SaySessionStartAdvice();
  void SayGarageStatusAdvice();

  // Idle earnings

  /// Marks now as the moment that the player left the current scene.
  static void UpdateIdleCoinsCollectedTime();
  /// Offers the earnings shortly, once the shops have loaded.
  void CheckIdleCoins();
  void UpdateIdleCoins();
  void CollectIdleCoins(bool showNotification);
  void CollectIdleCoinsMultiplied(int multiplier);
  /// Earnings are about to be offered, or on offer: the moment of leaving must stay as it is.
  bool HasIdleCoinsToCollect() const { return idleChecksPending > 0 || IsIdleOfferOpen(); }
  double GetIdleCoinsReward() const { return idleCoinsReward; }
  double GetIdleRacingPointsReward() const { return idleRacingPointsReward; }

  static inline Ref<GarageController> instance;
  static inline Event<> OnSaleEvent;
  static inline Event<> OnCarUpgraded;
  static inline Event<> OnDriverUpgraded;
  static inline Event<> OnTrackUpgraded;

  bool raceLimiting = false;
  /// The open shop that the player last tapped.
  Ref<Department> currentDepartment;
  /// Shared with the screen that shows them.
  std::shared_ptr<Driver> currentDriver;
  std::vector<Ref<CarData>> playerCarsData;
  std::vector<Car> playerCars;
  std::map<std::string, Vec3> customers;
  /// Those that `SpawnCustomers` has brought in this run, such as a race's.
  int customersSent = 0;
  int extraRPMax = kDefaultExtraRPMax;
  int extraRPValue = 0;
  float totalRacingPointsPerMinute = 0;
  /// The seconds of the cash boost's wait, and how many of them have passed.
  float rewardRefreshThreshold = 36000;
  double adBoosterLastRefreshTime = 0;

 private:
  static constexpr int kDefaultExtraRPMax = 30;

  static bool IsInTycoonMode();
  void PayAutomaticRacingPoints();
  void IncreaseExtraRP();
  void ResetExtraRP();
  void SetupAdBoosts();
  void CheckAdBoosts();
  void SpawnSavedCustomers();
  void RepriceDepartments();

  bool IsIdleOfferOpen() const;
  void ComputeIdleRewards(double seconds);
  void OfferIdleCoins(double seconds, double maxSeconds);
  void WatchIdleVideo();
  void CollectPlainIdleCoins();
  void PayIdleRewards(int multiplier, bool showNotification);

  std::array<Booster, 4> boosters{{{BoosterType::FastService},
                                   {BoosterType::FastInflow},
                                   {BoosterType::FastManager},
                                   {BoosterType::RocketFuel}}};
  int adBoosterCashAvailable = kCashBoostsPerPeriod;
  float racingPointsTimer = 0;
  float racingPointsInterval = 2;
  float forcedCustomerSpawnInterval = 0.3f;
  float timeSinceLastGarageAdvice = 0;

  float idleRewardTriggerTime = 600;
  double idleCoinsReward = 0;
  double idleRacingPointsReward = 0;
  int idleChecksPending = 0;
  bool idleVideoRunning = false;
};

}  // namespace game
