/*
 * Shows the vehicles of the garage as a grid of cells and a carousel of models, and sells
 * upgrades. UpdateVehicleList rebuilds both in the same order, so one index serves the cell, its
 * click and its place in the carousel. A click on a cell raises its event; the grid then moves the
 * carousel, redraws the title, text and purchase button, and reports whether the vehicle is owned.
 * Showing an owned vehicle also makes it the profile's selected one, while a locked one can be
 * viewed without that, and leaving the tab goes back to the selected vehicle.
 */
#include "online/garage/vehicle_grid.h"

#include "accounts/profile/player_profile.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "framework/assets/scriptable_event.h"
#include "framework/util/arena_utils.h"
#include "online/battle_pass/battle_pass.h"
#include "online/battle_pass/child_mesh_fitter.h"
#include "online/game_info.h"
#include "online/garage/vehicle_models.h"
#include "online/items/vehicle_definition.h"
#include "online/items/vehicle_status.h"
#include "online/menus/menu_manager.h"
#include "online/widgets/complex_carousel.h"

namespace game {
namespace {

constexpr std::string_view kCoinGlyph = "\uE000";
constexpr std::string_view kTrophyGlyph = "\uE001";
constexpr std::string_view kLockGlyph = "\uE003";
constexpr Color kLockedTitle{0.9f, 0.9f, 0.9f, 1};
constexpr float kAlmostShown = 0.99f;
constexpr float kHideSeconds = 0.1f;
constexpr float kShowSeconds = 0.3f;
constexpr float kButtonPunch = 0.1f;
constexpr float kCellPunchSeconds = 0.3f;
constexpr float kUpgradePunch = 0.2f;
constexpr float kUpgradePunchSeconds = 0.5f;
constexpr Vec3 kUpgradeSwing{0, 240, 0};
constexpr float kUpgradeSwingSeconds = 1;

PlayerProfile& Profile() { return PlayerProfile::local(); }

// Null means that the player does not own the vehicle, and the callers use it as that test. The
// pointer does not keep the status alive, so it is meant for immediate use.
const VehicleStatus* OwnedStatus(const VehicleDefinition& vehicle) {
  return Profile().Inventory.GetItem<VehicleStatus>(vehicle.id).Get();
}

}  // namespace

void VehicleGridItem::Describe(Schema<VehicleGridItem>& schema) {
  schema.Required("meshFitter", &VehicleGridItem::meshFitter);
  schema.Required("highlight", &VehicleGridItem::highlight);
  schema.Required("notice", &VehicleGridItem::notice);
  schema.Required("locked", &VehicleGridItem::locked);
  schema.Action("Select", &VehicleGridItem::Select);
}

void VehicleGridItem::OnCreate() {
  // A cell hears of changes to any item, which is why InventoryUpdated compares the id first.
  ListenWhileAlive(Profile().Inventory.OnInventoryUpdated, &VehicleGridItem::InventoryUpdated);
}

void VehicleGridItem::UpdateVehicle() {
  if (!vehicleDefinition) return;
  meshFitter->Clear();
  const VehicleStatus* owned = OwnedStatus(*vehicleDefinition);
  // owned may be null here, as a locked vehicle gets a model too.
  VehicleModels::Build(*vehicleDefinition, owned, meshFitter->Content());
  locked->SetActive(!owned);
  // Comes last because it fits what Build has just put into the content.
  meshFitter->FitChildren();
}

void VehicleGridItem::InventoryUpdated(const std::string& id, int, int newAmount,
                                       InventoryUpdateInfo*) {
  if (!vehicleDefinition || id != vehicleDefinition->id) return;
  locked->SetActive(newAmount <= 0);
  // The notice stays on until the cell is selected. An amount of 0 locks the cell but leaves the
  // notice as it is.
  if (newAmount > 0) notice->SetActive(true);
}

void VehicleGridItem::Select() {
  notice->SetActive(false);
  // Raised before the cell marks itself, because the grid's subscriber unmarks the selected cell.
  // If that is this very cell, the next line puts the highlight back; the other way round it would
  // end up dark.
  onSelected.Raise();
  SetSelected(true);
}

void VehicleGridItem::SetSelected(bool selected) {
  highlight->SetActive(selected);
  tween::KillAll(&Object());
  // A punch that was killed midway leaves its size behind, so the scale is reset before a new one
  // starts.
  Object().SetLocalScale(Vec3(1));
  if (selected) tween::PunchScale(&Object(), Vec3(kButtonPunch), kCellPunchSeconds, 10, 1);
}

void VehicleGrid::Describe(Schema<VehicleGrid>& schema) {
  schema.Required("vehicleCarousel", &VehicleGrid::vehicleCarousel);
  schema.Required("content", &VehicleGrid::content);
  schema.Required("vehicleTitle", &VehicleGrid::vehicleTitle);
  schema.Required("abilityDescription", &VehicleGrid::abilityDescription);
  schema.Required("purchasePrice", &VehicleGrid::purchasePrice);
  schema.Required("purchaseTitle", &VehicleGrid::purchaseTitle);
  schema.Required("purchaseButton", &VehicleGrid::purchaseButton);
  schema.Required("vehicleGridItemPrefab", &VehicleGrid::vehicleGridItemPrefab);
  schema.Field("upgradedEvent", &VehicleGrid::upgradedEvent);
  schema.Field("vehicleShown", &VehicleGrid::vehicleShown);
  schema.Action("PurchaseButtonClicked", &VehicleGrid::PurchaseButtonClicked);
  schema.Action("SelectPlayerVehicle", &VehicleGrid::SelectPlayerVehicle);
  schema.Action("UpdateVehicleList", &VehicleGrid::UpdateVehicleList);
  schema.Action("TellVehicleShown", &VehicleGrid::TellVehicleShown);
}

int VehicleGrid::BonusPercent(const VehicleDefinition& vehicle, int level) {
  const float bonus = std::abs(vehicle.upgradeAmountForLevel.Evaluate(static_cast<float>(level)));
  return RoundToInt(std::max(bonus - 1, 0.0f) * 100);
}

// The level is the one to be reached, so callers pass the current level plus 1. The button's label
// and the purchase both use this method, which keeps the price shown and the price charged the
// same.
int VehicleGrid::UpgradeCost(const VehicleDefinition& vehicle, int level) {
  return ArenaUtils::RoundPrice(
      RoundToInt(vehicle.upgradeCostForLevel.Evaluate(static_cast<float>(level))), 1);
}

void VehicleGrid::UpdateVehicleList() {
  const auto destroyAll = [](SceneObject& parent) {
    // Taken before the loop, as destroying a child changes the parent's own list. The children go
    // at once so that the old ones do not stand among the new and shift the places.
    const std::vector<Ref<SceneObject>> children = parent.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) (*child)->DestroyNow();
  };
  destroyAll(*vehicleCarousel->content);
  destroyAll(*content);
  vehicleGridItems.clear();
  cellSubscriptions.clear();

  // A copy, so sorting does not touch the order of the shared catalogue.
  std::vector<Ref<VehicleDefinition>> vehicles = GameInfo::Instance().vehicles;
  if (const Ref<BattlePass> pass = BattlePass::Current()) {
    // Vehicles without an unlock level count as -1 and come first. Levels 5, -1, 3, -1 become -1,
    // -1, 3, 5, with equals left in catalogue order.
    std::ranges::stable_sort(vehicles, {}, [&](const Ref<VehicleDefinition>& vehicle) {
      return pass->FindRewardUnlockLevel(vehicle->id);
    });
  }
  for (size_t i = 0; i < vehicles.size(); ++i) {
    AddCarouselItem(*vehicles[i], OwnedStatus(*vehicles[i]));
    AddGridItem(static_cast<int>(i), vehicles[i]);
  }
  // AddGridItem has pointed selectedItem at the new cell of the profile's vehicle. If that vehicle
  // is not in the list, nothing is found and the carousel is not told to move.
  const auto shown = std::ranges::find(vehicleGridItems, selectedItem);
  if (shown != vehicleGridItems.end()) {
    vehicleCarousel->Select(static_cast<int>(shown - vehicleGridItems.begin()), false);
  }
  // Redraws the texts without raising vehicleShown; that is left to TellVehicleShown.
  UpdateSelectedVehicleInfo();
}

void VehicleGrid::AddCarouselItem(const VehicleDefinition& vehicleDef,
                                  const VehicleStatus* ownedVehicle) {
  const Ref<SceneObject> model =
      VehicleModels::Build(vehicleDef, ownedVehicle, vehicleCarousel->content);
  // An empty place keeps the carousel in step with the grid.
  if (!model) SceneObject::Create(vehicleDef.id, vehicleCarousel->content);
  if (model) VehicleModels::Punch(*model);
}

void VehicleGrid::AddGridItem(int i, const Ref<VehicleDefinition>& vehicleDef) {
  const Ref<VehicleGridItem> item = Instantiate(vehicleGridItemPrefab, content);
  vehicleGridItems.push_back(item);
  item->vehicleDefinition = vehicleDef;
  const bool players = vehicleDef->id == Profile().SelectedVehicleId;
  if (players) selectedItem = item;
  // Sets the look alone. Select would also clear the notice and raise the event, as if the player
  // had tapped the cell.
  item->SetSelected(players);
  // The index stays valid because a rebuild clears these subscriptions together with the cells.
  cellSubscriptions.push_back(item->onSelected.Subscribe([this, i] {
    if (selectedItem) selectedItem->SetSelected(false);
    vehicleCarousel->Select(i, true);
    // Must precede the two calls below, as both read selectedItem.
    selectedItem = vehicleGridItems[i];
    UpdateSelectedVehicleInfo();
    TellVehicleShown();
  }));
}

void VehicleGrid::UpdateSelectedVehicleInfo() {
  if (!selectedItem) return;
  const VehicleDefinition& vehicle = *selectedItem->vehicleDefinition;
  VehicleStatus* owned = Profile().Inventory.GetItem<VehicleStatus>(vehicle.id).Get();
  DrawVehicleInfo(vehicle, owned);
}

void VehicleGrid::TellVehicleShown() {
  // Raises true for an owned vehicle, the same meaning that SlidingList::OnSelectedVehicleChanged
  // gives its argument.
  if (selectedItem) vehicleShown.Raise(OwnedStatus(*selectedItem->vehicleDefinition) != nullptr);
}

// Has a lasting effect besides drawing: an owned vehicle becomes the profile's selected one. A
// locked vehicle returns before that, so the profile keeps its last owned choice.
void VehicleGrid::DrawVehicleInfo(const VehicleDefinition& vehicle, VehicleStatus* owned) {
  if (!owned) {
    vehicleTitle->SetText(
        fmt::format("{}    {} <size=60%>Locked</size>", vehicle.vehicleName, kLockGlyph));
    vehicleTitle->color = kLockedTitle;
    ShowPurchaseButton(false, "", 0);
    const Ref<BattlePass> pass = BattlePass::Current();
    const int unlock = pass ? pass->FindRewardUnlockLevel(vehicle.id) : -1;
    // The battle pass does not hand out this vehicle, or there is no pass, so there is no goal to
    // name.
    if (unlock == -1) {
      abilityDescription->SetText("");
      return;
    }
    // If the unlock level takes 1,200 and the player's inventory holds 950, the text asks for 250
    // more.
    const int needed = BattlePass::GetRequiredExperience(unlock) - pass->Count(Profile().Inventory);
    abilityDescription->SetText(
        fmt::format("Get {}{} more to unlock!", FormatNumber(needed, "N0"), kTrophyGlyph));
    return;
  }

  const int level = owned->Level;
  vehicleTitle->SetText(
      level == vehicle.maxLevel
          ? fmt::format("{}    <size=60%>Max Level</size>", vehicle.vehicleName)
          : fmt::format("{}    <size=60%>Level {}</size>", vehicle.vehicleName, level));
  vehicleTitle->color = engine::kWhite;
  Profile().SelectedVehicleId = vehicle.id;
  // An empty description marks a vehicle as having nothing to upgrade, whatever its level.
  if (vehicle.upgradeDescription.empty()) {
    ShowPurchaseButton(false, "", 0);
    abilityDescription->SetText("");
    return;
  }
  if (level < vehicle.maxLevel) {
    // The label gives the step, not the total: from 10 to 15 percent it reads +5%, from 15 to 10
    // it reads -5%.
    const int now = BonusPercent(vehicle, level);
    const int next = BonusPercent(vehicle, level + 1);
    ShowPurchaseButton(true,
                       fmt::format("Upgrade {}{}%", next < now ? "-" : "+", std::abs(next - now)),
                       UpgradeCost(vehicle, level + 1));
  } else {
    ShowPurchaseButton(false, "", 0);
  }
  // At level 1 there is no bonus to name yet, so the description stands without a number.
  if (level > 1) {
    // BonusPercent has dropped the sign: a curve value of -1.15 comes back as 15 and is shown as
    // -15%.
    const bool gains = vehicle.upgradeAmountForLevel.Evaluate(static_cast<float>(level)) >= 0;
    abilityDescription->SetText(fmt::format("{} {}{}%", vehicle.upgradeDescription,
                                            gains ? "+" : "-", BonusPercent(vehicle, level)));
  } else {
    abilityDescription->SetText(vehicle.upgradeDescription);
  }
}

void VehicleGrid::ShowPurchaseButton(bool show, std::string_view description, int cost) {
  const Ref<FadeGroup> group = purchaseButton;
  if (!show) {
    // The object is switched off after the fade, or the fade would not be seen. The callback
    // checks group because the button may be gone by then.
    tween::FadeAll(group, 0, kHideSeconds).OnComplete([group] {
      if (group) group->Object().SetActive(false);
    });
    return;
  }
  purchaseTitle->SetText(description);
  purchasePrice->SetText(fmt::format("{}{}", cost, kCoinGlyph));
  // A button already in full view just gets its new texts, without another punch.
  if (group->alpha >= kAlmostShown && group->Object().IsActive()) return;
  // A hide still running would otherwise finish and switch the button off again.
  tween::KillAll(group);
  group->Object().SetActive(true);
  tween::FadeAll(group, 1, kShowSeconds);
  tween::PunchScale(&group->Object(), Vec3(kButtonPunch), kShowSeconds, 10, 1);
}

void VehicleGrid::PurchaseButtonClicked() {
  if (!selectedItem) return;
  const VehicleDefinition& vehicle = *selectedItem->vehicleDefinition;
  const Ref<VehicleStatus> owned = Profile().Inventory.GetItem<VehicleStatus>(vehicle.id);
  // Checked here as well as in the drawing, because the button can still be clicked while it fades
  // out.
  if (!owned || owned->Level >= vehicle.maxLevel) return;
  const int cost = UpgradeCost(vehicle, owned->Level + 1);
  // Payment comes before the upgrade. If it fails, the level stays as it was and the player gets a
  // message.
  if (!GameInfo::Instance().coinAsset->SubtractFromInventory(Profile().Inventory, cost)) {
    if (MenuManager::Instance) MenuManager::Instance->ShowInfoText("Not enough coins");
    return;
  }
  tween::PunchScale(vehicleCarousel->content, Vec3(kUpgradePunch), kUpgradePunchSeconds, 10, 1);
  const Ref<ComplexCarousel> carousel = vehicleCarousel;
  tween::To(carousel, &ComplexCarousel::itemRotation, kUpgradeSwing, kUpgradeSwingSeconds)
      .Ease(engine::Ease::OutBack)
      .Yoyo(2);
  // Raised before the event and the redraw, so that both work with the new level and the label
  // shows the price of the one after it.
  ++owned->Level;
  if (upgradedEvent) upgradedEvent->Invoke();
  UpdateSelectedVehicleInfo();
}

void VehicleGrid::SelectPlayerVehicle() {
  for (size_t i = 0; i < vehicleGridItems.size(); ++i) {
    if (vehicleGridItems[i]->vehicleDefinition->id != Profile().SelectedVehicleId) continue;
    // Already on the player's vehicle, so nothing is raised or animated again.
    if (vehicleGridItems[i] == selectedItem) return;
    vehicleCarousel->Select(static_cast<int>(i), false);
    // Goes through the cell's own Select, so the grid's subscriber updates selectedItem, the texts
    // and vehicleShown just as for a tap.
    vehicleGridItems[i]->Select();
    return;
  }
}

void GarageTab::Describe(Schema<GarageTab>& schema) {
  schema.Extends<TabPage>();
  schema.Required("vehicleGrid", &GarageTab::vehicleGrid);
}

void GarageTab::OnTabPageLeave() {
  TabPage::OnTabPageLeave();
  // A locked vehicle may have been on view. This returns the grid to the one the profile has
  // selected, ready for the next visit.
  vehicleGrid->SelectPlayerVehicle();
}

}  // namespace game
