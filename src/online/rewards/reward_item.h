#pragma once

#include "framework/engine_names.h"

namespace game {

class ChildMeshFitter;
class ItemAsset;

/// How a reward screen shows one granted item. Each item names its own in `rewardItemPrefab`.
class RewardItem : public Component {
 public:
  /// Shows the change from `oldAmount` to `newAmount`. It starts at once: the delay that the
  /// screens pass for each place in their list is not waited for.
  virtual void AnimateResult(const ItemAsset& item, int oldAmount, int newAmount, float delay) = 0;
};

class RewardItemCoin : public RewardItem {
 public:
  static void Describe(Schema<RewardItemCoin>& schema);
  void AnimateResult(const ItemAsset& item, int oldAmount, int newAmount, float delay) override;

 private:
  Ref<Text> amount;
};

class RewardItemAvatar : public RewardItem {
 public:
  static void Describe(Schema<RewardItemAvatar>& schema);
  void AnimateResult(const ItemAsset& item, int oldAmount, int newAmount, float delay) override;

 private:
  Ref<ChildMeshFitter> meshRoot;
  Ref<Image> icon;
};

class RewardItemVehicle : public RewardItem {
 public:
  static void Describe(Schema<RewardItemVehicle>& schema);
  void AnimateResult(const ItemAsset& item, int oldAmount, int newAmount, float delay) override;

 private:
  Ref<ChildMeshFitter> meshRoot;
  Ref<Image> icon;
  Ref<Text> vehicleName;
};

class RewardItemVehicleCustomization : public RewardItem {
 public:
  static void Describe(Schema<RewardItemVehicleCustomization>& schema);
  void AnimateResult(const ItemAsset& item, int oldAmount, int newAmount, float delay) override;

 private:
  Ref<ChildMeshFitter> meshRoot;
  Ref<Image> icon;
};

/// Counts battle-pass experience up through the levels it crosses.
class RewardItemXP : public RewardItem {
 public:
  static void Describe(Schema<RewardItemXP>& schema);
  void AnimateResult(const ItemAsset& item, int oldAmount, int newAmount, float delay) override;

 private:
  void ShowCount(float gained, int oldAmount, std::string_view sign);

  Ref<SceneObject> levelUp;
  Ref<AudioSource> animationSfx;
  Ref<Text> levelText;
  Ref<Text> amountText;
  Ref<Text> amountGainedText;
  Ref<Slider> progressImage;
  float amountCounter = 0;
};

/// Counts fame up through the ranks it crosses.
class RewardItemFame : public RewardItem {
 public:
  static void Describe(Schema<RewardItemFame>& schema);
  void AnimateResult(const ItemAsset& item, int oldAmount, int newAmount, float delay) override;

 private:
  void ShowCount(float gained, int oldAmount, std::string_view sign);

  Ref<SceneObject> levelUp;
  Ref<Text> levelText;
  Ref<Text> levelText2;
  Ref<Text> amountText;
  Ref<Text> amountGainedText;
  Ref<Slider> progressImage;
  float amountCounter = 0;
};

namespace RewardModels {

/// The item's model under the fitter, in place of what was there, on the fitter's layer. A paint
/// takes the place of its vehicle's default body. Null when the item has no model.
Ref<SceneObject> Show(ChildMeshFitter& fitter, const ItemAsset& item);

}  // namespace RewardModels

}  // namespace game
