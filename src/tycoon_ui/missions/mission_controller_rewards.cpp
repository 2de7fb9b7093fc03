/*
 * Pays what a finished mission owes, then moves the story on. PayReward picks the grant by the
 * mission's reward category, and SayMissionComplete has the manager speak and passes NextMission
 * along as the dialogue's callback. A chest puts its showcase popup between the two steps; the
 * other categories go straight to the manager's words.
 */
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/player_car.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/inventory/chest_data.h"
#include "tycoon_ui/missions/mission.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

void GrantCar(const CarData& car) {
  PlayerInventoryController::instance->AddCarToInventory(car.id);
  // A car may lack a driver, or the driver a character; either gap gives an empty name instead of
  // a null access.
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
  Ref<UIPopup> showcase;
  switch (data.rewardCategory) {
    case MissionRewardType::Chest:
      // Without chest data nothing is granted and showcase stays null, so the manager speaks at
      // once and the story still goes on.
      if (data.chestData) {
        // Listed before the grant, which unlocks its car: the list tells what is new.
        std::vector<ShowcaseRewardData> contents = data.chestData->GenerateShowcaseRewardData();
        data.chestData->Grant();
        showcase = UIController::instance->RewardShowcase(std::move(contents));
        // Runs for a chest whether or not a car was in it.
        PlayerCar::NewCarPurchased();
      }
      break;
    case MissionRewardType::Car:
      if (data.rewardCar) GrantCar(*data.rewardCar);
      break;
    case MissionRewardType::Currency:
      PlayerController::instance->AddCurrency(data.rewardType, data.rewardAmount);
      break;
    // Pays nothing, but the manager still speaks below, so the next mission is reached all the
    // same.
    case MissionRewardType::Skin:
      break;
  }
  // The manager speaks once the chest has been looked at, so that his words do not cover it.
  if (showcase) {
    showcase->OnPopupHideEvent.Subscribe(*this, &MissionController::SayMissionComplete);
  } else {
    SayMissionComplete();
  }
}

void MissionController::SayMissionComplete() {
  UIController::instance->Dialogue(ScriptLocalization::Mission::MissionComplete(),
                                   CharacterController::instance->managerCharacterData, {},
                                   WhileAlive([this] { NextMission(); }));
}

}  // namespace game
