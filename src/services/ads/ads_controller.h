#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "framework/controller.h"
#include "platform/services/rewarded_ad_service.h"
#include "services/ads/ad_type.h"

namespace game {

class AdNetwork;

/// Rewarded videos for every screen: whether one can be shown, playing it, and the reward that
/// belongs to its purpose. Owning the Finance Manager turns every request into the reward at once.
class AdsController : public Controller {
 public:
  using Action = std::function<void()>;

  static void Describe(Schema<AdsController>& schema);

  void OnCreate() override;
  void Initialize() override;

  /// False also moves on to the next network.
  bool AdIsReady(AdType type);
  /// Waits a while for a video, then plays it. A caller's `finished` is expected to call
  /// `RewardedVideoWatched` for the same type; `failed` is its fallback.
  void WatchRewardedVideo(AdType type, Action finished, Action failed = {});
  void WatchAd(AdType type, Action finished, Action failed);
  /// Grants the reward of `type`, and reports it.
  void RewardedVideoWatched(AdType type, bool skipAnalytics = false,
                            const std::optional<platform::AdPaidEvent>& adValue = {},
                            const std::shared_ptr<platform::RewardedAd>& rewardedAd = {});
  void NextAdNetwork();
  bool GetAdIsLoading() const;
  AdType GetAdTypeCurrent() const;
  AdNetwork& CurrentAdNetwork() const { return *currentAdNetwork; }

  static inline Ref<AdsController> instance;
  static inline Event<> OnAdWatchedEvent;

 private:
  Routine WaitForAd(AdType type, Action finished, Action failed);
  void GrantReward(AdType type);
  void ReportWatched(AdType type, bool skipAnalytics,
                     const std::optional<platform::AdPaidEvent>& adValue,
                     const std::shared_ptr<platform::RewardedAd>& rewardedAd);
  void SuperManagerBoosted();
  void DisableSuperManager();

  std::vector<Ref<AdNetwork>> adNetworks;
  int mediationIndex = 0;
  Ref<AdNetwork> currentAdNetwork;
  /// One for each FastManager reward whose booster still runs.
  std::vector<Subscription> superManagerEnds;
};

}  // namespace game
