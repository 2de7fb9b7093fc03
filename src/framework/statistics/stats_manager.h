#pragma once

#include "framework/statistics/statistics.h"

namespace game {

/// Keeps the player's statistics, and takes the game's updates to them.
class StatsManager : public Component {
 public:
  void OnCreate() override;

  /// Takes the values of a saved text. An empty or damaged one gives those of a new game.
  void Initialize(std::string_view compressedStatistics);
  /// Ignores updates until the next `Initialize`: the values belong to a save that is gone.
  void Suspend() { initialized = false; }
  bool IsInitialized() const { return initialized; }

  /// A statistic of a city, of one of its departments (`levelId` is then the department's group),
  /// or of a car. An update that names no statistic is dropped.
  void UpdateStat(StatId statId, LevelStatSubStatId levelId, const Stat& update);
  void UpdateStat(StatId statId, CarStatSubStatId carId, const Stat& update);
  /// For the city that is loaded, if one is.
  void UpdateCurrentLevelStat(LevelStatSubStatId levelId, const Stat& update);

  /// Joins the names that are not "None".
  static std::string GenerateDictionaryKey(std::string_view catId, std::string_view levelId,
                                           std::string_view statId);

  std::string CompressStatisticsJson() const;

  static inline Ref<StatsManager> instance;

  Statistics playerStats;

 private:
  /// Throws `JsonError` for a damaged text.
  static Json DecompressStatisticsJson(std::string_view text);
  void Update(std::string_view statId, std::string_view subId, const Stat& update);

  bool initialized = false;
};

}  // namespace game
