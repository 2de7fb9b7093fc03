#pragma once

#include "tycoon_ui/cars/driver_skill.h"

namespace game {

class DriverData;

/// A view of a garage car's driver. Only their experience and skill levels are saved: the level
/// and the skill points follow from those.
class Driver {
 public:
  static constexpr int levelMax = 20;

  Driver() = default;
  /// Initialises it too.
  explicit Driver(Ref<DriverData> driverData);

  /// Reads the save. Loading again keeps each of `skills` where it is.
  void Initialize();
  void LoadSkills();
  void SaveData() const;
  /// Saves level 1, for a driver who has just joined.
  static void SaveAsUnlocked(const DriverData& driver);

  /// Adds to what the save holds, which another view may have raised since this one was loaded.
  void AddXP(int amount);
  /// The level that `addedXP` more would give. It sets the two progress figures for that total.
  int CalculateXPProgress(int addedXP);
  bool IsLevelupReached(int addedXP) { return level < CalculateXPProgress(addedXP); }
  /// The total experience of the next level; 0 at the last.
  int GetNextLevelXP() const;
  bool IsMaxLevel() const { return level >= levelMax; }
  int GetCurrentXP() const { return xp; }
  float GetXPProgress() const { return xpProgress; }

  float GetAutomaticRacingPointsPerMinute() const;
  /// Whether they have learnt anything that is used in a race.
  bool HasSkills() const;

  Ref<DriverData> data;
  std::vector<DriverSkill> skills;
  /// Those that are free to spend; negative if the save holds more skills than the level allows.
  int skillPoints = 0;
  int skillPointsTotal = 0;
  int skillPointsUsed = 0;
  int level = 1;
  int xp = 0;
  /// The way to the next level, as a fraction and in points.
  float xpProgress = 0;
  int xpProgressPoints = 0;
};

}  // namespace game
