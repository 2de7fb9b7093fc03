/*
 * Presents and hands out the fixed contents of a chest. The showcase is a preview built from the
 * same lists that `Grant` pays out, and it changes nothing. Build it before granting: it leaves
 * out a car that the inventory already holds, and `Grant` adds that car.
 */
#include "tycoon_ui/inventory/chest_data.h"

#include "engine/content/schema.h"
#include "framework/player/player_controller.h"
#include "framework/save/game_state_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/characters/character_data.h"
#include "tycoon_ui/customizations/car_customization_asset.h"

namespace game {

void CustomizationReward::Describe(Schema<CustomizationReward>& schema) {
  schema.Required("asset", &CustomizationReward::asset);
  schema.Field("amount", &CustomizationReward::amount);
}

void ChestData::Describe(Schema<ChestData>& schema) {
  schema.Required("carData", &ChestData::carData);
  schema.Field("customizations", &ChestData::customizations);
  schema.Field("currencies", &ChestData::currencies);
  schema.Field("currencyIcons", &ChestData::currencyIcons);
}

// A new car, two customisations and one currency make five cards, in that order after the driver;
// with the car already owned, three remain.
std::vector<ShowcaseRewardData> ChestData::GenerateShowcaseRewardData() const {
  std::vector<ShowcaseRewardData> showcase;
  // A car the player has already, with its driver, is nothing new: the chest leaves it as it was,
  // so its cards would announce a gift that never comes.
  const Ref<PlayerInventoryController>& inventory = PlayerInventoryController::instance;
  if (!inventory || !inventory->CarUnlocked(carData->id)) {
    showcase.push_back({carData->title, "CAR", 0, carData->icon});
    const CharacterData& driver = *carData->driver->character;
    showcase.push_back({driver.DialogueTitle(), "DRIVER", 0, driver.bigIcon});
  }
  for (const CustomizationReward& reward : customizations) {
    showcase.push_back({reward.asset->displayName,
                        std::string(EnumName(reward.asset->customizationType)),
                        static_cast<float>(reward.amount), reward.asset->icon});
  }
  for (const Currency& currency : currencies) {
    const auto icon = currencyIcons.find(currency.type);
    // The map is searched because this const method cannot insert into it; a currency without an
    // icon gets an empty sprite.
    showcase.push_back(
        {"", "", currency.amount, icon != currencyIcons.end() ? icon->second : Sprite()});
  }
  return showcase;
}

// Needs a live inventory, whereas the showcase copes without one and then shows the car as new.
void ChestData::Grant() const {
  PlayerInventoryController& inventory = *PlayerInventoryController::instance;
  inventory.AddCarToInventory(carData->id);
  for (const CustomizationReward& reward : customizations) {
    inventory.AddCustomizationToInventory(*reward.asset, reward.amount);
  }
  for (const Currency& currency : currencies) {
    PlayerController::instance->AddCurrency(currency.type, currency.amount);
  }
  // One save after the loops, so that the car, the customisations and the currencies are stored
  // together.
  SaveStore().SaveGame();
}

}  // namespace game
