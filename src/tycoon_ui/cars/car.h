#pragma once

#include "framework/engine_names.h"
#include "tycoon_ui/cars/car_stat_type.h"
#include "tycoon_ui/cars/car_unlock_type.h"

namespace game {

class CarData;

/// A view of one garage car, made wherever it is needed. Its levels are read from the save.
class Car {
 public:
  using StatType = CarStatType;
  using UnlockType = CarUnlockType;

  static constexpr int kMaxStatLevel = 10;

  Car() = default;
  /// Initialises it too.
  explicit Car(Ref<CarData> carData);

  /// Sets `unlocked`, and unlocks a car that the player has earned.
  void Initialize();
  void CheckUnlockStatus();
  void Unlock();
  bool IsUnlocked() const { return unlocked; }

  std::string GetDataId(StatType stat) const;
  int GetStatLevel(StatType stat) const;
  /// Saves the level that follows `statLevel`.
  void SetData(StatType stat, int statLevel) const;
  /// The value to race with: each level adds a tenth of the base, which is the design's own unless
  /// another than 0 is given.
  float GetCarStat(StatType stat, float baseValOverride = 0) const;
  /// One more than the number of upgrades.
  int GetLevel() const;
  /// Some stat is below its cap, and the player can pay for it.
  bool IsUpgradeAvailable() const;

  /// How far the shops let a stat be bought, on any car.
  static int GetStatCap(StatType stat);
  /// Never lowers it.
  static void RaiseStatCap(StatType stat, int cap);
  /// In racing points, for the level that follows `level`.
  static double GetStatUpgradeCost(int level);

  Ref<CarData> data;
  bool unlocked = false;
};

}  // namespace game
