#pragma once

#include "engine/ui/sprite/sprite.h"
#include "framework/engine_names.h"
#include "framework/statistics/stat_ids.h"
#include "tycoon_ui/cars/car_stat_type.h"
#include "tycoon_ui/cars/car_unlock_type.h"

namespace game {

class DriverData;
class VehicleDefinition;

/// The design of one garage car.
class CarData : public Asset {
 public:
  static void Describe(Schema<CarData>& schema);

  /// 0 for a stat that has none.
  float GetBaseValue(CarStatType stat) const;
  std::string GetUnlockDescription() const;
  /// The paint that it comes in.
  Ref<Material> DefaultTexture() const;
  Template<> GetChassis() const { return chassisModel; }

  /// Part of each of its save keys.
  std::string id;
  StatId statId = StatId::StingerStats;
  Ref<VehicleDefinition> vehicle;
  std::string title;
  std::string description;
  Term descriptionLocalized;
  Sprite icon;
  int acceleration = 70;
  int speed = 60;
  int suspension = 5;
  float grip = 0.6f;
  int steering = 50;
  Ref<DriverData> driver;

  CarUnlockType unlockType = CarUnlockType::League;
  /// The city that the text of a league's car names.
  std::string cityName;
  /// In gems.
  double cost = 0;
  int unlockLeagueLevel = 1;

  /// Its look in a city, and where its label floats there.
  Template<> chassisModel;
  Vec3 uiPosition{0, 2.6f, 0};
};

}  // namespace game
