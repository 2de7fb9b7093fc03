/*
 * Describes a paint as an item asset, with the vehicle id it must name and an optional title and
 * prefab.
 */
#include "online/items/vehicle_customization.h"

#include "engine/content/schema.h"

namespace game {

void VehicleCustomization::Describe(Schema<VehicleCustomization>& schema) {
  schema.Extends<ItemAsset>();
  schema.Required("vehicleId", &VehicleCustomization::vehicleId);
  schema.Field("title", &VehicleCustomization::title);
  schema.Field("prefab", &VehicleCustomization::prefab);
}

}  // namespace game
