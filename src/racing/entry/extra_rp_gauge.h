#pragma once

#include "framework/engine_names.h"

namespace game {

/// The HUD's gauge of the sales meter, which multiplies a race's racing points, and the way into
/// the race list. It shines while a claim of the race meter is due.
class ExtraRPGauge : public Component {
 public:
  static void Describe(Schema<ExtraRPGauge>& schema);

  void OnEnable() override;
  void UpdateUI();
  void ShowInfo();
  void SetChecked();
  void SetUnchecked(int count);

  float progress = 0;
  Ref<Text> title;
  Ref<Slider> progressBarFill;
  Ref<Animator> animator;
  Ref<SceneObject> shinyEffect;
};

}  // namespace game
