#pragma once

#include "framework/engine_names.h"

namespace engine {
class SplineSpawner;
}

namespace game {

class RaceData;

/// The race that a track scene holds, and its reward pickups along the road: those that the
/// player has not collected since the race list last refreshed them.
class TrackConfig : public Component {
 public:
  static void Describe(Schema<TrackConfig>& schema);

  void OnCreate() override;
  void OnStart() override;

  /// What a race offers of one kind of pickup, less those collected under the race's counter
  /// `collectedKey`; it may be negative.
  static int PickupsLeft(int offered, std::string_view collectedKey, std::string_view raceId);

  Ref<RaceData> GetRaceData() const { return data; }
  /// The cash pickups that the track holds now.
  int GetAvailableCashAmount() const;

  /// The live one; a second in the same scene destroys itself.
  static inline Ref<TrackConfig> instance;

  Ref<RaceData> data;
  Ref<engine::SplineSpawner> splineObjectControllerCash;
  Ref<engine::SplineSpawner> splineObjectControllerLeague;
};

}  // namespace game
