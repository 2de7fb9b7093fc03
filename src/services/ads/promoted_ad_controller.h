#pragma once

#include "framework/engine_names.h"
#include "services/ads/ad_type.h"

namespace game {

class WorldAdTrigger;

/// One video boost on offer in the city.
struct PromotedAdInfo {
  static void Describe(Schema<PromotedAdInfo>& schema);

  Vec3 cameraTarget{};
  Sprite icon;
  AdType adType = AdType::FastManager;
};

/// Promotions shown one after another, each for `interval` seconds.
struct PromotionReelInfo {
  static void Describe(Schema<PromotionReelInfo>& schema);

  float interval = 30;
  /// Further passes through this reel before the next.
  int minCycles = 0;
  std::vector<PromotedAdInfo> promotedAds;
};

/// The HUD button that advertises one video boost at a time: a tap takes the camera to the world
/// object that offers it and opens the offer.
class PromotedAdController : public Component {
 public:
  static void Describe(Schema<PromotedAdController>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Initialize();
  void SwitchPromotedAd();
  void PromotedAdButtonClicked();
  /// A video of `type` has paid: its promotion has done its work until the next switch.
  void AdWatchedReport(AdType type);
  void ForcePromotedAd(AdType type, float time);
  void ResetActivePromotionReel();
  bool IsShowingPromotion() const { return _activePromo.has_value() && IsButtonShown(); }

  static inline Ref<PromotedAdController> Instance;

 private:
  std::optional<PromotedAdInfo> FindAvailablePromotion(const PromotionReelInfo& reel);
  bool VerifyPromotionAvailability(const PromotedAdInfo& promo) const;
  std::optional<PromotedAdInfo> FindPromotedAdInfo(AdType type) const;
  Ref<WorldAdTrigger> TriggerOfType(AdType type) const;
  void StartPromotionReel();
  void StartChangingRoutine();
  Routine PromotionChanger();
  void TouchWorldAdTrigger();
  void ShowSuperManagerPopup();
  void ShowButton(bool shown);
  bool IsButtonShown() const;

  Ref<Image> buttonIcon;
  /// What is shown and hidden as the button.
  Ref<SceneObject> button;
  std::vector<PromotionReelInfo> availablePromotionReels;
  std::vector<Ref<WorldAdTrigger>> worldAdTriggers;
  Ref<WorldAdTrigger> _activeTrigger;
  std::optional<PromotedAdInfo> _activePromo;
  RoutineHandle _changerRoutine;
  Subscription cameraArrival;
  int _activeAdIndex = -1;
  int _activeReelIndex = 0;
  int _reelCycles = 0;
  float _adInterval = 30;
  bool _initWhenEnabled = false;
  bool _neverInitialized = true;
};

}  // namespace game
