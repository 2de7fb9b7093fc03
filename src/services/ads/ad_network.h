#pragma once

#include <functional>

#include "framework/engine_names.h"
#include "services/ads/ad_type.h"

namespace game {

/// Where rewarded videos come from. `AdsController` keeps a list of them and takes turns.
class AdNetwork : public Component {
 public:
  using AdType = game::AdType;
  using Action = std::function<void()>;

  virtual bool AdIsReady(AdType type) = 0;
  /// `finished` runs once the video has been watched to its end, `failed` when it was not.
  virtual void WatchAd(AdType type, Action finished, Action failed) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual std::string GetAdUnitId(AdType type) const = 0;

  std::string title;
  AdType adTypeCurrent = AdType::DoubleIdle;
  std::string adUnitId;
  bool adIsLoading = false;
  bool initialized = false;
};

/// The one network here, honest about what it is: a full-screen card that counts down a few
/// seconds, blocks the game meanwhile, and can be closed early for no reward.
class LocalVideoNetwork : public AdNetwork {
 public:
  static void Describe(Schema<LocalVideoNetwork>& schema);

  void OnUpdate() override;

  bool AdIsReady(AdType type) override;
  void WatchAd(AdType type, Action finished, Action failed) override;
  bool IsInitialized() const override { return initialized; }
  void Initialize() override;
  std::string GetAdUnitId(AdType /*type*/) const override { return {}; }

  /// For the card.
  void VideoWatched() { isRewardedAdWatched = true; }
  void VideoClosed() { adFailed = true; }

  /// False stands for a network with no video to give.
  bool available = true;

 private:
  Template<> card;
  Ref<SceneObject> shownCard;
  bool isRewardedAdWatched = false;
  bool adFailed = false;
  Action _finishAction;
  Action _failedAction;
};

/// The card of `LocalVideoNetwork`.
class LocalVideoCard : public Component {
 public:
  static void Describe(Schema<LocalVideoCard>& schema);

  void OnStart() override;
  void Close();

  Ref<LocalVideoNetwork> network;
  float seconds = 3;
  Ref<Text> countdown;
  Ref<Slider> progress;

 private:
  Routine Play();
  bool over = false;
};

}  // namespace game
