#pragma once

#include "online/items/item_asset.h"

namespace game {

/// A paint of one online vehicle.
class VehicleCustomization : public ItemAsset {
 public:
  static void Describe(Schema<VehicleCustomization>& schema);

  std::string vehicleId;
  std::string title;
  /// Put on the vehicle's model.
  Template<> prefab;
};

}  // namespace game
