/*
 * Keeps an owned vehicle's paint as an id and turns ids into assets through the asset collection.
 * OnAwake fills Definition, from whose paints a random one is drawn.
 */
#include "online/items/vehicle_status.h"

#include "framework/assets/asset_collection.h"
#include "online/items/vehicle_customization.h"
#include "online/items/vehicle_definition.h"

namespace game {

Json VehicleStatus::ToJson() const {
  Json stored = StoredItem::ToJson();
  // An unpainted vehicle is stored without this key rather than with an empty string.
  saved_json::OmitIfEmpty(stored, {"SelectedCustomizationId"});
  return stored;
}

void VehicleStatus::OnAwake() {
  Definition = AssetCollection::FindAssetByType<VehicleDefinition>(Id);
}

Ref<VehicleCustomization> VehicleStatus::SelectedCustomization() const {
  if (SelectedCustomizationId.empty()) return {};
  return AssetCollection::FindAssetByType<VehicleCustomization>(SelectedCustomizationId);
}

void VehicleStatus::SelectRandomCustomization() {
  if (!Definition || Definition->customizations.empty()) return;
  SelectedCustomizationId = Definition->GetRandomCustomization();
  log::Info("Custom: {}", SelectedCustomizationId);
}

}  // namespace game
