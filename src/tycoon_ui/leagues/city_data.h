#pragma once

#include "engine/ui/sprite/sprite.h"
#include "framework/engine_names.h"

namespace game {

class BotCarData;
class MilestoneTrack;
class RaceData;

/// The design of one city: its scene, its names and pictures, and what its track earns.
class CityData : public Asset {
 public:
  static void Describe(Schema<CityData>& schema);

  std::string title;
  /// The city's level scene.
  std::string sceneName = "QTV_Tycoon1";
  Sprite icon;
  /// Above the league screen; may be empty.
  Sprite banner;
  Sprite worldMapBackground;
  Sprite worldMapGarage;
  Color worldMapBlipColor = engine::kWhite;
  /// Painted on the garage's walls.
  Ref<Material> garageTexture;
  /// Multiplies the racing points of every race that returns here.
  float racingPointsMultiplier = 1;
  /// A seasonal city, open while `eventId` is.
  bool eventCity = false;
  std::string eventId;
  /// The computer's cars that the track's upgrades bring, by `unlockLevel`.
  std::vector<Ref<BotCarData>> botCars;

  /// The race against the league's boss.
  Ref<RaceData> bossTrack;
  /// The city's story; none for a city without one.
  Ref<MilestoneTrack> milestoneTrack;
  /// Laid on the road of every track raced for this city; none keeps the track's own.
  Ref<Material> roadMaterial;
  /// The sky of every track raced for this city; none keeps the mode's default.
  Ref<Material> raceSkybox;
};

}  // namespace game
