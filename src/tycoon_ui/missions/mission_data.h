#pragma once

#include "framework/engine_names.h"
#include "framework/player/currency.h"
#include "tycoon/departments/department_type.h"
#include "tycoon_ui/missions/mission_type.h"

namespace game {

class CarData;
class ChestData;

/// The design of one story mission of a city.
class MissionData : public Asset {
 public:
  static void Describe(Schema<MissionData>& schema);

  void OnLoad() override;

  bool complete() const { return progress >= targetAmount; }

  /// Names its save keys and the city's pointer object; by default, the last part of its name.
  std::string id;
  /// The city, and the scope of its save keys.
  std::string sceneId;
  std::string title;
  std::string description;
  Term titleLocalized;
  Term descriptionLocalized;
  bool active = true;
  MissionType type = MissionType::SellProducts;
  double targetAmount = 1;
  /// The progress is read from the city whenever the mission becomes active.
  bool useTargetLevelAsAmount = false;
  /// Loaded from the save.
  double progress = 0;
  Sprite rewardIcon;
  MissionRewardType rewardCategory = MissionRewardType::Currency;
  CurrencyType rewardType = CurrencyType::Cash;
  double rewardAmount = 0;
  Ref<CarData> rewardCar;
  /// Carried for a Skin reward, which grants nothing.
  std::string rewardCustomizationId;
  int spawnCustomersOnCompletion = 0;
  /// The shop whose levels a target-level mission reads.
  DepartmentType departmentType = DepartmentType::Refueling;
  int targetLeagueLevel = 0;
  /// An analytics phase that ends with it.
  std::string completesPhase;
  bool followCustomer = false;
  bool followCar = false;
  /// Before the reward, and again before the next mission.
  float delay = 0.5f;
  /// What a Chest reward grants.
  Ref<ChestData> chestData;
};

}  // namespace game
