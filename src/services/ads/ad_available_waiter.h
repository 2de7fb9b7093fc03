#pragma once

#include "framework/engine_names.h"
#include "services/ads/ad_type.h"

namespace game {

/// Keeps a video button grey, under a "looking for a video" overlay, until a video can be shown.
/// With the Finance Manager there is no video to wait for: his badge takes the button's place.
class AdAvailableWaiter : public Component {
 public:
  static constexpr int kTries = 5;

  static void Describe(Schema<AdAvailableWaiter>& schema);

  void OnDisable() override;

  void SetAdType(AdType targetAd);
  bool CheckAvailability();
  void CheckForFinanceManager();

  AdType adType = AdType::DoubleIdle;

 private:
  Routine AdCheckRoutine();

  Ref<Button> targetButton;
  Ref<SceneObject> targetButtonText;
  Ref<SceneObject> targetButtonIcon;
  Ref<SceneObject> financeManagerOverlay;
  Ref<SceneObject> waitingForADOverlay;
  Ref<Text> waitingForAdLabel;
  RoutineHandle _availabilityCheckRoutine;
};

}  // namespace game
