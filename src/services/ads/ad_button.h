#pragma once

#include "framework/engine_names.h"
#include "services/ads/ad_type.h"

namespace game {

/// A button that asks whether to watch a video for a boost.
class AdButton : public Component {
 public:
  static void Describe(Schema<AdButton>& schema);

  void OnEnable() override;

  void WatchAd();

 private:
  Ref<Button> button;
  AdType type = AdType::FastManager;
  Term localizedTitle;
  Term localizedQuestion;
};

/// The HUD button of the cash boost: what a claim pays, and how many claims are left.
class AdBoostButtonUI : public Component {
 public:
  static void Describe(Schema<AdBoostButtonUI>& schema);

  void OnEnable() override;

  void UpdateUI();
  void ShowPopUp();

 private:
  Ref<Text> notificationText;
  Ref<SceneObject> notificationImage;
  Ref<Text> rewardText;
  /// The whole button.
  Ref<SceneObject> adBoostImage;
};

/// The cash boost's popup: five claims of two hours' idle cash, then a wait.
class AdBoosterUI : public Component {
 public:
  static void Describe(Schema<AdBoosterUI>& schema);

  void OnEnable() override;
  void OnStart() override;

  void UpdateUI();
  void ClaimReward();

 private:
  Ref<Text> rewardsRefreshTimeText;
  Ref<Button> claimButton;
  Ref<Text> claimButtonText;
  Ref<Text> gemText;
  Ref<Slider> progressBar;
  double rewardAmount = 0;
};

}  // namespace game
