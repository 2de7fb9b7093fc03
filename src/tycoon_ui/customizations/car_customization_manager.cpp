/*
 * Runs the part of the car screen where looks are previewed, worn and levelled up. `Initialize`
 * lists a car's looks as tiles, and a tapped tile calls back into `ApplyPreview`, which shows the
 * look and, if it is owned, wears it. `UpdateInfo` redraws the labels from
 * `currentlyPreviewedAsset`, so that field has to be set first. Levels and duplicates live in the
 * inventory's records, which an upgrade changes in place. Tiles are reused through a pool when the
 * car changes.
 */
#include "tycoon_ui/customizations/car_customization_manager.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/player/player.h"
#include "framework/player/player_controller.h"
#include "framework/text/script_localization.h"
#include "services/audio/audio_controller.h"
#include "tycoon/garage/garage_controller.h"
#include "tycoon_ui/cars/car_data.h"
#include "tycoon_ui/cars/player_inventory_controller.h"
#include "tycoon_ui/customizations/car_customization_asset.h"
#include "tycoon_ui/rewards/showcase_vehicle_instantiator.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

PlayerInventoryController& Inventory() { return *PlayerInventoryController::instance; }

// Gives an empty sprite for a car that is not in the player's garage.
Sprite IconOfCar(std::string_view carId) {
  for (const Car& car : GarageController::instance->playerCars) {
    if (car.data->id == carId) return car.data->icon;
  }
  return {};
}

}  // namespace

void CarCustomizationUIObject::Describe(Schema<CarCustomizationUIObject>& schema) {
  schema.Required("icon", &CarCustomizationUIObject::icon);
  schema.Required("iconLock", &CarCustomizationUIObject::iconLock);
  schema.Action("ApplyCustomization", &CarCustomizationUIObject::ApplyCustomization);
}

// Has to set everything that differs between looks, as a reused tile still carries the values of
// its former one. A null `owned` means that the player lacks the look, which shows the lock.
void CarCustomizationUIObject::Initialize(
    Ref<CarCustomizationAsset> value, const CarCustomizationData* owned,
    std::function<void(Ref<CarCustomizationAsset>)> onSelected) {
  asset = std::move(value);
  selected = std::move(onSelected);
  // Named after its look, so that a tile can be told from the others.
  Object().SetName(asset->id);
  icon->color = asset->selectorColorIcon;
  iconLock->SetActive(owned == nullptr);
  Object().SetActive(true);
}

// The tile does not know what a tap leads to; it only hands its asset to the callback from
// `Initialize`.
void CarCustomizationUIObject::ApplyCustomization() {
  if (selected) selected(asset);
}

void CarCustomizationManager::Describe(Schema<CarCustomizationManager>& schema) {
  schema.Required("catalog", &CarCustomizationManager::catalog);
  schema.Required("uiObjectPrefab", &CarCustomizationManager::uiObjectPrefab);
  schema.Required("scrollerContent", &CarCustomizationManager::scrollerContent);
  schema.Required("labelName", &CarCustomizationManager::labelName);
  schema.Required("labelType", &CarCustomizationManager::labelType);
  schema.Required("labelStatBoosts", &CarCustomizationManager::labelStatBoosts);
  schema.Required("labelDescription", &CarCustomizationManager::labelDescription);
  schema.Required("labelProgress", &CarCustomizationManager::labelProgress);
  schema.Required("labelLevel", &CarCustomizationManager::labelLevel);
  schema.Required("labelUpgradePrice", &CarCustomizationManager::labelUpgradePrice);
  schema.Required("progressBarFill", &CarCustomizationManager::progressBarFill);
  schema.Required("levelUpView", &CarCustomizationManager::levelUpView);
  schema.Required("iconLock", &CarCustomizationManager::iconLock);
  schema.Required("upgradeButton", &CarCustomizationManager::upgradeButton);
  schema.Field("shinyFX", &CarCustomizationManager::shinyFX);
  schema.Action("Initialize", &CarCustomizationManager::Initialize);
  schema.Action("UpgradeButtonClicked", &CarCustomizationManager::UpgradeButtonClicked);
}

void CarCustomizationManager::Initialize(const std::string& carId) {
  // The same car again keeps its tiles and the current preview.
  if (carId == currentCarId) return;
  // Done before new tiles are taken, so that the previous car's tiles are in the pool for reuse.
  ClearUIObjects();
  currentCarId = carId;
  availableCustomizationAssets = GetAvailableCustomizationAssets(carId);
  // Two lists put owned looks first while each half keeps the catalogue's order: A, B and C with
  // only B owned are shown as B, A, C.
  std::vector<Ref<CarCustomizationUIObject>> owned;
  std::vector<Ref<CarCustomizationUIObject>> notOwned;
  for (const Ref<CarCustomizationAsset>& asset : availableCustomizationAssets) {
    const CarCustomizationData* record = Inventory().GetCustomizationData(*asset);
    // Skipped before a tile is taken, so a hidden look that is not owned leaves no trace in the
    // list.
    if (!record && asset->hidden) continue;
    const Ref<CarCustomizationUIObject> tile = TakeTile();
    (record ? owned : notOwned).push_back(tile);
    tile->Initialize(asset, record, WhileAlive([this](Ref<CarCustomizationAsset> chosen) {
                       ApplyPreview(std::move(chosen));
                     }));
  }
  initializedUIObjects = std::move(owned);
  initializedUIObjects.insert(initializedUIObjects.end(), notOwned.begin(), notOwned.end());
  for (size_t i = 0; i < initializedUIObjects.size(); ++i) {
    // Reused tiles keep their old place under the parent, so the order on screen has to be set
    // explicitly.
    initializedUIObjects[i]->Object().SetSiblingIndex(static_cast<int>(i));
  }
  // A worn look that the game does not ship shows as the default, which the car wears then.
  currentlyPreviewedAsset = catalog->Find(Inventory().GetActiveCustomisationId(carId), carId);
  if (!currentlyPreviewedAsset) {
    currentlyPreviewedAsset = catalog->Find(Player::kDefaultCustomization, carId);
  }
  // Only the labels are refreshed: the worn look is not set again and no change is raised. If even
  // the default is missing from the catalogue, this returns at once.
  UpdateInfo();
}

// A tile from the pool is still inactive; its `Initialize` switches it on.
Ref<CarCustomizationUIObject> CarCustomizationManager::TakeTile() {
  if (customizationUIObjectPool.empty()) return Instantiate(uiObjectPrefab, scrollerContent);
  Ref<CarCustomizationUIObject> tile = customizationUIObjectPool.front();
  customizationUIObjectPool.pop_front();
  return tile;
}

// A tile is either in `initializedUIObjects` or in the pool. Clearing the list here keeps one from
// being handed out twice.
void CarCustomizationManager::ClearUIObjects() {
  for (const Ref<CarCustomizationUIObject>& tile : initializedUIObjects) {
    tile->Object().SetActive(false);
    customizationUIObjectPool.push_back(tile);
  }
  initializedUIObjects.clear();
}

std::vector<Ref<CarCustomizationAsset>> CarCustomizationManager::GetAvailableCustomizationAssets(
    std::string_view carId) const {
  return catalog->ForCar(carId);
}

// Points to the inventory's own record, so changes through it count. Null if nothing is previewed
// or the look is not owned.
CarCustomizationData* CarCustomizationManager::PreviewedData() const {
  return currentlyPreviewedAsset ? Inventory().GetCustomizationData(*currentlyPreviewedAsset)
                                 : nullptr;
}

// A look that is not owned can be tried on the showcase vehicle, but is neither worn nor announced
// as a change.
void CarCustomizationManager::ApplyPreview(Ref<CarCustomizationAsset> asset) {
  currentlyPreviewedAsset = std::move(asset);
  // There may be no showcase vehicle; the choice and the labels work without it.
  if (const Ref<ShowcaseVehicleInstantiator> showcase = ShowcaseVehicleInstantiator::Instance()) {
    showcase->UpdateMaterial(currentlyPreviewedAsset->GetMaterial(), currentlyPreviewedAsset->id);
  }
  if (PreviewedData()) {
    Inventory().SetActiveMaterial(currentCarId, currentlyPreviewedAsset->id);
    OnCustomizationChanged.Raise(currentCarId, currentlyPreviewedAsset->id);
  }
  UpdateInfo();
}

void CarCustomizationManager::UpdateInfo() {
  if (!currentlyPreviewedAsset) return;
  const CarCustomizationAsset& asset = *currentlyPreviewedAsset;
  const CarCustomizationRarity& rarity = *asset.rarity;
  labelName->SetText(asset.displayName);
  labelDescription->SetText(asset.description);
  labelType->SetText(UIController::GetLocalizedRarity(EnumName(rarity.customizationRarity)));
  labelName->color = rarity.textColor;
  labelType->color = rarity.textColor;

  const CarCustomizationData* owned = PreviewedData();
  levelUpView->SetActive(owned != nullptr);
  iconLock->SetActive(owned == nullptr);
  // A look that is not owned shows its boosts at level 1.
  labelStatBoosts->SetText(asset.StatBoostText(owned ? owned->level : 1));
  if (!owned) return;

  labelLevel->SetText(ToText(owned->level));
  // At the top level the table has no further entry: the bar stays full and nothing is for sale.
  const std::optional<int> needed = rarity.GetAmountRequirement(owned->level);
  if (!needed) {
    labelProgress->SetText(ScriptLocalization::General::MAX());
    progressBarFill->fillAmount = 1;
    upgradeButton->SetActive(false);
    return;
  }
  labelProgress->SetText(fmt::format("{}/{}", owned->amount, *needed));
  // Holding 3 of 4 duplicates fills 0.75 of the bar. A requirement of 0 counts as full, which also
  // avoids dividing by zero.
  progressBarFill->fillAmount =
      *needed > 0 ? static_cast<float>(owned->amount) / static_cast<float>(*needed) : 1;
  // Only the duplicates decide whether the button shows; the price is checked when it is tapped.
  upgradeButton->SetActive(owned->amount >= *needed);
  labelUpgradePrice->SetText(ToText(rarity.GetCarStatUpgradeCost(owned->level)) + "<sprite=1>");
}

// Checks ownership, duplicates and points again rather than relying on the button having been
// hidden. A failed check changes nothing.
void CarCustomizationManager::UpgradeButtonClicked() {
  CarCustomizationData* owned = PreviewedData();
  if (!owned) return;
  const CarCustomizationRarity& rarity = *currentlyPreviewedAsset->rarity;
  const std::optional<int> needed = rarity.GetAmountRequirement(owned->level);
  if (!needed || owned->amount < *needed) return;
  const double price = rarity.GetCarStatUpgradeCost(owned->level);
  PlayerController& player = *PlayerController::instance;
  if (player.GetCurrency(CurrencyType::RacingPoints) < price) return;

  // The level goes up before the payment, which saves, so that the save holds both or neither.
  ++owned->level;
  // If the payment is refused after all, the level goes back down and no success is shown.
  if (!player.UseCurrency(CurrencyType::RacingPoints, price, {}, "CustomizationUpgrade")) {
    --owned->level;
    return;
  }
  log::Info("Customization upgrade successful!");
  // Told over the car screen, which stays open.
  UIController::instance->ScreenNotify(ScriptLocalization::General::Upgrade_successful(),
                                       ScriptLocalization::Phrases_Manager::CustomizationUpgraded(),
                                       IconOfCar(owned->carId));
  AudioController::instance->PlaySFX(SFX::Sound2);
  // Redraws from the raised level, which brings the next requirement and price, or the full bar at
  // the top.
  UpdateInfo();
  if (shinyFX) tween::PunchScale(shinyFX, Vec3(0.15f), 0.4f).Unscaled();
  player.HapticSuccess();
}

}  // namespace game
