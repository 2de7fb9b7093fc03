#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/player_car.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

void GrantCar(const CarData& car) {
  PlayerInventoryController::instance->AddCarToInventory(car.id);
  const std::string driver =
      car.driver && car.driver->character ? car.driver->character->DialogueTitle() : std::string();
  UIController::instance->Notify(fmt::format("{} {} and its driver {}",
                                             ScriptLocalization::Notification::YouUnlocked(),
                                             car.title, driver));
  PlayerCar::NewCarPurchased();
}

}  // namespace

void MissionController::PayReward(const Mission& mission) {
  const MissionData& data = *mission.data;
  switch (data.rewardCategory) {
    case MissionRewardType::Chest:
      // TODO(ChestData): the chest's car, customizations and currencies into the inventory; save;
      // UIController's RewardShowcase with the chest's list; PlayerCar::NewCarPurchased.
      break;
    case MissionRewardType::Car:
      if (data.rewardCar) GrantCar(*data.rewardCar);
      break;
    case MissionRewardType::Currency:
      PlayerController::instance->AddCurrency(data.rewardType, data.rewardAmount);
      break;
    case MissionRewardType::Skin:
      break;
  }
  UIController::instance->Dialogue(ScriptLocalization::Mission::MissionComplete(),
                                   CharacterController::instance->managerCharacterData, {},
                                   WhileAlive([this] { NextMission(); }));
}

}  // namespace game
