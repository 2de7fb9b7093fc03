#pragma once

#include "engine/animation/tween/handle.h"
#include "engine/content/bindable_event.h"
#include "online/widgets/tab_page.h"

namespace game {

class ChildMeshFitter;
class ComplexCarousel;
class ScriptableEvent;
class VehicleDefinition;
class VehicleStatus;
struct InventoryUpdateInfo;

/// One vehicle of the garage's grid: its model, a lock while it is not owned, and a badge when it
/// has just been granted.
class VehicleGridItem : public Component {
 public:
  static void Describe(Schema<VehicleGridItem>& schema);

  void OnCreate() override;
  void OnStart() override { UpdateVehicle(); }

  /// The cell's button.
  void Select();
  void SetSelected(bool selected);
  void UpdateVehicle();

  Ref<VehicleDefinition> vehicleDefinition;
  Event<> onSelected;

 private:
  void InventoryUpdated(const std::string& id, int oldAmount, int newAmount,
                        InventoryUpdateInfo* updateInfo);

  Ref<ChildMeshFitter> meshFitter;
  Ref<SceneObject> highlight;
  Ref<SceneObject> notice;
  Ref<SceneObject> locked;
};

/// The garage: every vehicle in a grid and on the showcase, the one chosen with its level and
/// bonus, and the upgrade that coins buy. Looking at an owned vehicle makes it the one raced.
class VehicleGrid : public Component {
 public:
  static void Describe(Schema<VehicleGrid>& schema);

  void OnStart() override { UpdateVehicleList(); }

  void UpdateVehicleList();
  /// Back to the player's own vehicle.
  void SelectPlayerVehicle();
  void UpdateSelectedVehicleInfo();
  /// Tells `vehicleShown` whether the vehicle on show is owned: on each choice of a cell, and
  /// whenever the page comes in.
  void TellVehicleShown();
  void ShowPurchaseButton(bool show, std::string_view description, int cost);
  /// The upgrade button.
  void PurchaseButtonClicked();
  void AddCarouselItem(const VehicleDefinition& vehicleDef, const VehicleStatus* ownedVehicle);
  void AddGridItem(int i, const Ref<VehicleDefinition>& vehicleDef);

  /// The bonus of a level in whole percent, and the price of reaching it.
  static int BonusPercent(const VehicleDefinition& vehicle, int level);
  static int UpgradeCost(const VehicleDefinition& vehicle, int level);

  Ref<VehicleGridItem> selectedItem;
  std::vector<Ref<VehicleGridItem>> vehicleGridItems;

 private:
  void DrawVehicleInfo(const VehicleDefinition& vehicle, VehicleStatus* owned);

  Ref<ComplexCarousel> vehicleCarousel;
  Ref<SceneObject> content;
  /// Whether the vehicle on show is owned: the garage's paints are for that one, or locked.
  BindableEvent<bool> vehicleShown;
  Ref<Text> vehicleTitle;
  Ref<Text> abilityDescription;
  Ref<Text> purchasePrice;
  Ref<Text> purchaseTitle;
  Ref<FadeGroup> purchaseButton;
  Template<VehicleGridItem> vehicleGridItemPrefab;
  /// Fired by each upgrade bought.
  Ref<ScriptableEvent> upgradedEvent;
  std::vector<Subscription> cellSubscriptions;
};

/// The garage's page of the menu.
class GarageTab : public TabPage {
 public:
  static void Describe(Schema<GarageTab>& schema);

  void OnTabPageLeave() override;

 private:
  Ref<VehicleGrid> vehicleGrid;
};

}  // namespace game
