/*
 * Runs the side panels of the garage, which slide in and out, and fills the one that lists paints.
 * A panel starts hidden; Open checks that the vehicle is owned, rebuilds the rows and slides in,
 * while Close and a change of vehicle slide it out. Choosing a paint moves the selection border,
 * stores the paint's id in the owned vehicle's status, tells the subscribers and saves the
 * profile. The hidden flag ties these steps together, so it has to be set in the right order.
 */
#include "online/garage/paint_list.h"

#include "accounts/profile/player_profile.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "online/items/vehicle_customization.h"
#include "online/items/vehicle_definition.h"
#include "online/items/vehicle_status.h"
#include "online/menus/menu_manager.h"

namespace game {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kScreenWidth = 720;
constexpr float kBorderPunch = 0.1f;
constexpr float kBorderPunchSeconds = 0.3f;

}  // namespace

void PaintListItem::Describe(Schema<PaintListItem>& schema) {
  schema.Required("button", &PaintListItem::button);
  schema.Required("icon", &PaintListItem::icon);
  schema.Required("selectionBorder", &PaintListItem::selectionBorder);
  schema.Required("locked", &PaintListItem::locked);
}

// Defined in this source file, so a list described in another one could not use it unless the body
// moved to the header.
template <class List>
void SlidingList::DescribeSliding(Schema<List>& schema) {
  schema.Required("dialogRoot", &List::dialogRoot);
  schema.Action("Open", &List::Open);
  schema.Action("Close", &List::Close);
  schema.Action("OnSelectedVehicleChanged", &List::OnSelectedVehicleChanged);
  schema.Readout("hidden", [](const List& list) { return list.hidden; });
}

Vec2 SlidingList::HiddenOffset() const {
  // Far enough to leave the screen whole, wherever the panel's parent stands.
  const engine::Rect parent = dialogRoot->Parent()->ScreenRect();
  // For a panel on the right whose parent starts at x 500, travel is 720 - 500 = 220 and the
  // offset +220. On the left, a parent that ends at x 200 gives -200.
  const float travel = Side() > 0 ? kScreenWidth - parent.min.x : parent.max.x;
  return {Side() * travel, 0};
}

// Puts the panel away at once, without a slide. The flag starts out false so that the first call,
// from OnStart, does its work.
void SlidingList::Hide() {
  if (hidden) return;
  hidden = true;
  // A slide still running would go on moving the panel after the offset is set.
  tween::KillAll(dialogRoot);
  dialogRoot->SetOffset(HiddenOffset());
}

void SlidingList::Open() {
  if (!hidden) return;
  if (!allowedVehicle) {
    if (MenuManager::Instance) MenuManager::Instance->ShowInfoText("Vehicle locked!");
    return;
  }
  // Must be set before UpdateList, since the paint list draws no rows while hidden.
  hidden = false;
  UpdateList();
  // UpdateList may have hidden the panel again because there was no vehicle to list; a slide would
  // then bring in an empty panel.
  if (hidden) return;
  tween::Slide(dialogRoot, {0, 0}, kSlideSeconds).Ease(engine::Ease::OutBack);
}

void SlidingList::Close() {
  if (hidden) return;
  // Set when the slide starts, not when it ends, so the panel can be opened again while it is
  // still leaving.
  hidden = true;
  tween::Slide(dialogRoot, HiddenOffset(), kSlideSeconds).Ease(engine::Ease::OutQuart);
}

void SlidingList::OnSelectedVehicleChanged(bool vehicleUnlocked) {
  allowedVehicle = vehicleUnlocked;
  // Closes for an owned vehicle too, as the rows still belong to the one before. The next Open
  // draws them anew.
  Close();
}

void PaintList::Describe(Schema<PaintList>& schema) {
  DescribeSliding(schema);
  schema.Required("itemPrefab", &PaintList::itemPrefab);
  schema.Field("paintChanged", &PaintList::paintChanged);
}

void PaintList::UpdateList() {
  Object().DestroyChildren();
  clicks.clear();
  selection = nullptr;
  if (hidden) return;
  const Ref<VehicleStatus> owned = PlayerProfile::local().SelectedVehicle();
  vehicle = owned ? owned->Definition : nullptr;
  if (!vehicle) {
    // Hide does nothing when the flag is set, so it has to be false here for the panel to be put
    // away. Open then finds it hidden and stops.
    hidden = false;
    Hide();
    return;
  }
  // The vehicle's own look comes first. It has no customization, and an empty
  // SelectedCustomizationId marks it as the one in use.
  AddItem(nullptr, owned->SelectedCustomizationId.empty());
  for (const Ref<VehicleCustomization>& paint : vehicle->customizations) {
    AddItem(paint, owned->SelectedCustomizationId == paint->id);
  }
}

void PaintList::AddItem(const Ref<VehicleCustomization>& customization, bool selected) {
  const Ref<PaintListItem> item = Instantiate(itemPrefab, Ref<SceneObject>(Object()));
  item->Object().SetName(customization ? customization->id : "Default");
  item->customization = customization;
  item->icon->sprite = customization ? customization->sprite : vehicle->defaultCustomizationSprite;
  item->selectionBorder->SetEnabled(selected);
  if (selected) selection = item;
  // The default cell has no customization and so is never shown as locked.
  item->locked->SetActive(customization &&
                          !PlayerProfile::local().Inventory.HasItem(customization->id));
  clicks.push_back(item->button->onClick.Subscribe([this, item] { Choose(item); }));
}

void PaintList::Choose(Ref<PaintListItem> item) {
  const Ref<VehicleCustomization> paint = item->customization;
  PlayerProfile& profile = PlayerProfile::local();
  // Checked before anything changes, so tapping a locked paint leaves the old selection and the
  // stored id as they were.
  if (paint && !profile.Inventory.HasItem(paint->id)) {
    if (MenuManager::Instance) MenuManager::Instance->ShowInfoText("Paint locked!");
    return;
  }
  if (selection) selection->selectionBorder->SetEnabled(false);
  selection = item;
  item->selectionBorder->SetEnabled(true);
  const Ref<SceneObject> border(item->selectionBorder->Object());
  // Brings a punch still running to its end first, so that quick taps do not add up to a lasting
  // change of size.
  tween::CompleteAll(border);
  tween::PunchScale(border, Vec3(kBorderPunch), kBorderPunchSeconds, 10, 1);
  if (const Ref<VehicleStatus> owned = profile.Inventory.GetItem<VehicleStatus>(vehicle->id)) {
    // The empty id stands for the default look, which UpdateList reads back in the same way.
    owned->SelectedCustomizationId = paint ? paint->id : "";
  }
  // Comes after the id is stored, so that subscribers who read the vehicle's status find the new
  // paint.
  paintChanged.Raise();
  PlayerProfile::Save();
}

// Does not override UpdateList, so opening it builds no rows and just slides the panel in.
void UpgradeList::Describe(Schema<UpgradeList>& schema) { DescribeSliding(schema); }

}  // namespace game
