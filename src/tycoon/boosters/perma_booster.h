#pragma once

#include "framework/engine_names.h"
#include "tycoon/boosters/perma_booster_type.h"

namespace game {

class PermaBoosterData;

/// A view of a booster that is bought level by level and kept for good. A type has one saved level
/// for the whole game; the view holds the level that it found when it was loaded.
class PermaBooster {
 public:
  using Type = PermaBoosterType;

  /// Changes nothing for a type without a design.
  void LoadByType(Type type);
  /// Loads the level that goes with `data`.
  void Initialize();

  std::string GetDataId(std::string_view dataType) const;
  /// Saves the level, and leaves `currentLevel` as it is.
  void SetLevel(int level) const;
  /// Buys the next level, or tells the player what is missing. Free with any `overrideCost` but 0.
  void LevelUp(int overrideCost = 0);

  double GetUpgradeCost() const;
  /// As a fraction. Level 0 stands for the current one.
  double GetEffect(int level = 0) const;

  int currentLevel = 0;
  Ref<PermaBoosterData> data;

  /// Raised after a level was saved, by the store or by a supervisor.
  static inline Event<> OnLevelChanged;

 private:
  bool PayForLevel() const;
};

}  // namespace game
