/*
 * Holds the behaviour of a garage car's design: it registers the fields that content fills in,
 * gives a stat's starting value and words how the car is unlocked. `Car` builds on it, scaling
 * `GetBaseValue` by the saved level and using `id` in its save keys.
 */
#include "tycoon_ui/cars/car_data.h"

#include "engine/content/schema.h"
#include "framework/player/player.h"
#include "framework/text/script_localization.h"
#include "online/items/vehicle_definition.h"
#include "tycoon_ui/cars/driver_data.h"
#include "tycoon_ui/cars/player_inventory_controller.h"

namespace game {

void CarData::Describe(Schema<CarData>& schema) {
  // Changing the id of an existing car cuts it off from its saved levels and unlock flag, and
  // `DefaultTexture` looks up the paint by it too.
  schema.Required("id", &CarData::id);
  schema.Required("statId", &CarData::statId);
  schema.Field("vehicle", &CarData::vehicle);
  schema.Field("title", &CarData::title);
  schema.Field("description", &CarData::description);
  schema.Field("descriptionLocalized", &CarData::descriptionLocalized);
  schema.Field("icon", &CarData::icon);
  schema.Field("acceleration", &CarData::acceleration);
  schema.Field("speed", &CarData::speed);
  schema.Field("suspension", &CarData::suspension);
  schema.Field("grip", &CarData::grip);
  schema.Field("steering", &CarData::steering);
  schema.Required("driver", &CarData::driver);
  schema.Field("unlockType", &CarData::unlockType);
  schema.Field("cityName", &CarData::cityName);
  schema.Field("cost", &CarData::cost);
  schema.Field("unlockLeagueLevel", &CarData::unlockLeagueLevel);
  schema.Required("chassisModel", &CarData::chassisModel);
  schema.Field("uiPosition", &CarData::uiPosition);
}

// The whole-number stats are converted so that callers can scale them all alike. Turning and
// Tuning have no field and fall through to 0, which `Car::GetCarStat` then keeps at 0 whatever the
// level, unless it is given a base of its own.
float CarData::GetBaseValue(CarStatType stat) const {
  switch (stat) {
    case CarStatType::Acceleration:
      return static_cast<float>(acceleration);
    case CarStatType::Speed:
      return static_cast<float>(speed);
    case CarStatType::Suspension:
      return static_cast<float>(suspension);
    case CarStatType::Grip:
      return grip;
    case CarStatType::Steering:
      return static_cast<float>(steering);
    default:
      return 0;
  }
}

std::string CarData::GetUnlockDescription() const {
  namespace texts = ScriptLocalization::CarUnlockDescription;
  switch (unlockType) {
    case CarUnlockType::League:
      // Only this text names a place, so `cityName` matters just for league cars.
      return fmt::format("{} {}", texts::League(), cityName);
    case CarUnlockType::Purchase:
      return texts::Purchase();
    case CarUnlockType::Event:
      return texts::Event();
  }
  // Reached only by a value outside the three kinds. A new kind needs its own case above, or it
  // ends here.
  throw std::out_of_range("unlockType");
}

Ref<Material> CarData::DefaultTexture() const {
  return LoadCarMaterial(id, Player::kDefaultCustomization);
}

}  // namespace game
