#pragma once

#include "framework/engine_names.h"

namespace game {

class ProgressBarUI;

/// The race meter: racing points gathered over races against its maximum, with three cash claims a
/// cycle at each third. After the third a cooldown runs, which gems can cut short.
class RaceRewardsPanel : public Component {
 public:
  static void Describe(Schema<RaceRewardsPanel>& schema);

  void OnDisable() override {
    StopTimer();
    adWatched = {};
  }

  void Initialize();
  void ClaimButtonClicked();
  /// Takes the claim without the video.
  void ClaimReward();
  void RefreshButtonClicked();
  void StopTimer();

  double MaxRacePoints() const;
  double CurrentRacePoints() const;
  int RewardCooldown() const;
  int ClaimedCashRewards() const;

  Ref<ProgressBarUI> progressBar;
  std::vector<Ref<SceneObject>> cashPulseTweens;
  std::vector<Ref<Image>> cashDotImages;
  Ref<SceneObject> refreshButton;
  Color normalColor = engine::kWhite;
  Color claimedColor = engine::kWhite;
  bool rewardAvailable = false;
  std::int64_t cooldownStartTime = 1;
  bool _timerActive = false;

 private:
  /// The countdown of the cooldown, in the bar's text.
  Routine CooldownTimer();
  void WatchClaimVideo();
  void SetupBar();
  bool CooldownOver(std::int64_t now) const { return cooldownStartTime + RewardCooldown() < now; }

  RoutineHandle _timerRoutine;
  Subscription adWatched;
};

}  // namespace game
