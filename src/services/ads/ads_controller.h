#pragma once

#include <functional>

#include "framework/controller.h"
#include "services/ads/ad_type.h"

namespace game {

class AdNetwork;

/// Rewarded videos for every screen: it waits a while for one, plays it, and once it has been
/// watched to its end grants what that video was for.
class AdsController : public Controller {
 public:
  using Action = std::function<void()>;

  static constexpr double kReadyWaitSeconds = 10;

  static void Describe(Schema<AdsController>& schema);

  void OnCreate() override;
  void Initialize() override;

  bool AdIsReady(AdType type);
  /// Returns at once. `finished` is expected to call `RewardedVideoWatched` for the same type;
  /// `failed`, if any, is the caller's way out when there is no video or it was not watched.
  void WatchRewardedVideo(AdType type, Action finished, Action failed);
  void WatchAd(AdType type, Action finished, Action failed);
  /// Grants what a video of that type is for, and reports it.
  void RewardedVideoWatched(AdType type, bool skipAnalytics = false);
  void NextAdNetwork();
  bool GetAdIsLoading() const;
  AdType GetAdTypeCurrent() const;

  static inline Ref<AdsController> instance;
  static inline Event<> OnAdWatchedEvent;

  std::vector<Ref<AdNetwork>> adNetworks;
  int mediationIndex = 0;
  Ref<AdNetwork> currentAdNetwork;

 private:
  Routine WaitForAd(AdType type, Action finished, Action failed);
  void GrantReward(AdType type);
  void DisableSuperManager();

  std::vector<Subscription> superManagerEnds;
};

}  // namespace game
