#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "platform/services/rewarded_ad_service.h"
#include "services/ads/ad_network.h"

namespace game {

/// The ad-mediation service as an `AdNetwork`. Its callbacks may come from any thread, so they only
/// set flags; the per-frame update turns them into the caller's action on the main thread.
class AdMob : public AdNetwork {
 public:
  static void Describe(Schema<AdMob>& schema);

  void OnUpdate() override;

  bool AdIsReady(AdType type) override;
  void WatchAd(AdType type, Action finished, Action failed) override;
  bool IsInitialized() const override { return initialized; }
  void Initialize() override;
  std::string GetAdUnitId(AdType type) const override;

  /// The paid value of the last video, for a report of it.
  void RewardedVideoWatched();

 private:
  void CreateAndLoadRewardedAd();
  platform::RewardedAdCallbacks Callbacks();

  std::shared_ptr<platform::RewardedAd> rewardedAd;
  std::optional<platform::AdPaidEvent> adValue;
  /// Set by the service's callbacks, perhaps on another thread.
  std::shared_ptr<std::atomic<bool>> isRewardedAdWatched = std::make_shared<std::atomic<bool>>();
  std::shared_ptr<std::atomic<bool>> adFailed = std::make_shared<std::atomic<bool>>();
  /// The video at hand failed to load or to show: the next readiness check asks for another.
  std::shared_ptr<std::atomic<bool>> loadFailed = std::make_shared<std::atomic<bool>>();
  /// A show whose outcome is still to be handed over.
  bool showing = false;
  Action _finishAction;
  Action _failedAction;

  std::string developmentUnitId;
  std::string releaseUnitId;
};

}  // namespace game
