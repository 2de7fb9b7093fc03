#pragma once

#include "framework/engine_names.h"

namespace game {

class ItemAsset;
struct InventoryUpdateInfo;

/// The local player's amount of one item, counting up to each gain. A grant that says where it
/// comes from first flies icons in, and lets the granting code wait for the count.
class InventoryItemAmountText : public Component {
 public:
  static void Describe(Schema<InventoryItemAmountText>& schema);

  void OnCreate() override;
  void OnEnable() override;

  void InventoryUpdated(const std::string& id, int oldAmount, int newAmount,
                        InventoryUpdateInfo* updateInfo);

  /// The outermost canvas above an icon, so that the icon's copies fly over all of its screen.
  static Ref<SceneObject> FlightLayer(SceneObject& icon);

 private:
  void Show(float amount);

  Ref<ItemAsset> item;
  Ref<Text> amountText;
  Ref<SceneObject> icon;

  float animatedAmount = 0;
  bool firstUpdate = true;
};

}  // namespace game
