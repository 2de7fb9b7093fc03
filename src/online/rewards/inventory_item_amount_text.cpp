/*
 * Keeps a label in step with one item's count in the local inventory. Changes arrive through the
 * inventory's event while the object is active; OnEnable makes up for those missed while it was
 * hidden by replaying the difference from animatedAmount, the last amount shown. Losses show at
 * once and gains are counted up.
 */
#include "online/rewards/inventory_item_amount_text.h"

#include "accounts/profile/player_profile.h"
#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/text.h"
#include "online/items/inventory_update_info.h"
#include "online/items/item_asset.h"
#include "tycoon_ui/animate.h"

namespace game {
namespace {

constexpr float kCountSeconds = 0.5f;
constexpr float kCountDelay = 0.75f;
constexpr float kFlightSeconds = 1;
constexpr int kMostIcons = 8;

}  // namespace

Ref<SceneObject> InventoryItemAmountText::FlightLayer(SceneObject& icon) {
  Ref<SceneObject> layer(icon);
  // The walk goes on to the top, so the last canvas found is the outermost. With no canvas above,
  // the icon itself is returned.
  for (Ref<SceneObject> above = icon.Parent(); above; above = above->Parent()) {
    if (above->GetComponent<engine::Canvas>()) layer = above;
  }
  return layer;
}

void InventoryItemAmountText::Describe(Schema<InventoryItemAmountText>& schema) {
  schema.Required("item", &InventoryItemAmountText::item);
  schema.Required("amountText", &InventoryItemAmountText::amountText);
  schema.Field("icon", &InventoryItemAmountText::icon);
}

void InventoryItemAmountText::OnCreate() {
  ListenWhileAlive(PlayerProfile::local().Inventory.OnInventoryUpdated,
                   &InventoryItemAmountText::InventoryUpdated);
}

void InventoryItemAmountText::OnEnable() {
  const int amount = PlayerProfile::local().Inventory.Count(item->id);
  // The first time there is no earlier amount to count from, so the total appears at once. Later,
  // a label left at 10 with 25 now owned counts from 10 to 25.
  if (std::exchange(firstUpdate, false)) {
    animatedAmount = static_cast<float>(amount);
    Show(animatedAmount);
    return;
  }
  InventoryUpdated(item->id, static_cast<int>(std::floor(animatedAmount)), amount, nullptr);
}

void InventoryItemAmountText::Show(float amount) {
  amountText->SetText(FormatNumber(std::floor(amount), "N0"));
}

void InventoryItemAmountText::InventoryUpdated(const std::string& id, int oldAmount, int newAmount,
                                               InventoryUpdateInfo* updateInfo) {
  // Returning before animatedAmount changes is what lets OnEnable find the old amount later.
  if (!Object().IsActiveInHierarchy() || id != item->id) return;
  animatedAmount = static_cast<float>(oldAmount);
  if (newAmount < oldAmount) {
    animatedAmount = static_cast<float>(newAmount);
    Show(animatedAmount);
    return;
  }
  const Ref<InventoryItemAmountText> self(this);
  // Captures by reference, so it may only be called before this function returns.
  const auto count = [&] {
    return tween::Value(self, animatedAmount, static_cast<float>(newAmount), kCountSeconds,
                        [](InventoryItemAmountText& text, float value) {
                          text.animatedAmount = value;
                          text.Show(value);
                        });
  };
  if (!updateInfo) {
    count();
    return;
  }
  // One icon for each item gained, up to eight: a gain of 3 flies 3, a gain of 50 flies 8.
  const int icons = std::min(newAmount - oldAmount, kMostIcons);
  if (icon && icons > 0) {
    Animate::ResourceFlow(icon, updateInfo->sourcePosition, icon->Position(), icons, kFlightSeconds,
                          0, FlightLayer(*icon));
  }
  // With the delay, the animation handed back to the granting code lasts 1.25 seconds: 0.75 of
  // waiting and 0.5 of counting.
  updateInfo->updateAnimation = count().Delay(kCountDelay);
}

}  // namespace game
