#pragma once

#include "online/items/item.h"

namespace game {

class VehicleCustomization;
class VehicleDefinition;

/// A vehicle that the player owns, with its level and its paint.
class VehicleStatus final : public StoredItem<VehicleStatus> {
 public:
  static constexpr std::string_view kSerializedType = "VehicleStatus";

  static void SavedFields(auto& self, auto field) {
    StoredItem::SavedFields(self, field);
    field("Level", self.Level);
    field("Xp", self.Xp);
    field("SelectedCustomizationId", self.SelectedCustomizationId);
  }

  Json ToJson() const override;
  void OnAwake() override;

  /// Null for the unpainted vehicle.
  Ref<VehicleCustomization> SelectedCustomization() const;
  /// One of the definition's paints, drawn at random; none without a definition or paints.
  void SelectRandomCustomization();

  int Level = 1;
  int Xp = 0;
  std::string SelectedCustomizationId;
  /// Null for a vehicle that the game no longer has.
  Ref<VehicleDefinition> Definition;
};

}  // namespace game
