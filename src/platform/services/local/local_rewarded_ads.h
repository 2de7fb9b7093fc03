#pragma once

#include "engine/scene/event.h"
#include "platform/faults.h"
#include "platform/services/rewarded_ad_service.h"

namespace platform {

/// Stands in for the ad-mediation service. A video loads in the next frame, and is a card that the
/// game draws: the card says whether it was watched to the end or closed early.
class LocalRewardedAds : public RewardedAdService {
 public:
  /// Shows the card, and answers true once it ran its course, false when it was closed early.
  using Presenter = std::function<void(std::function<void(bool watchedToEnd)> done)>;

  explicit LocalRewardedAds(const Faults& faults);

  static LocalRewardedAds& Get();

  void Initialize(std::function<void(const std::vector<AdAdapterStatus>&)> onDone) override;
  void SetConsent(bool personalised) override { this->personalised = personalised; }
  std::shared_ptr<RewardedAd> Load(const std::string& unitId, bool nonPersonalised,
                                   RewardedAdCallbacks callbacks) override;

  /// Ends the loads that were asked for before this frame.
  void Poll();

  /// While there is none, every video fails to show.
  Presenter presentCard;
  bool IsPersonalised() const { return personalised; }

 private:
  class Video;

  const Faults& faults;
  bool personalised = false;
  std::vector<std::weak_ptr<Video>> loading;
};

}  // namespace platform
