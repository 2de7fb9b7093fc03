#pragma once

#include "framework/engine_names.h"

namespace engine {
class SplineSpawner;
}

namespace game {

/// The race that a track scene holds, and its reward pickups along the road: those that the
/// player has not collected since the race list last refreshed them.
class TrackConfig : public Component {
 public:
  /// The counters of pickups collected on a race, by its id, in the global scope.
  static constexpr std::string_view kCollectedCashKey = "RaceRewards-CollectedCash-";
  static constexpr std::string_view kCollectedLeaguePointsKey =
      "RaceRewards-CollectedLeaguePoints-";

  static void Describe(Schema<TrackConfig>& schema);

  void OnCreate() override;
  void OnStart() override;

  /// What a race offers of one kind of pickup, less those collected; it may be negative.
  static int PickupsLeft(int offered, std::string_view collectedKey, std::string_view raceId);

  // TODO(RaceData): `data`, GetRaceData, GetAvailableCashAmount, and the city's roadMaterial on
  // the renderer of "Road".

  /// The live one; a second in the same scene destroys itself.
  static inline Ref<TrackConfig> instance;

  Ref<engine::SplineSpawner> splineObjectControllerCash;
  Ref<engine::SplineSpawner> splineObjectControllerLeague;
};

}  // namespace game
