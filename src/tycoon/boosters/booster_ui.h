#pragma once

#include "framework/engine_names.h"
#include "tycoon/boosters/booster_type.h"

namespace game {

/// A badge at the left edge of the HUD that slides in while its booster runs, with the time left.
class BoosterUI : public Component {
 public:
  static void Describe(Schema<BoosterUI>& schema);

  void OnEnable() override;
  void OnUpdate() override;

  void UpdateBooster();

 private:
  BoosterType boosterType = BoosterType::FastService;
  Ref<Text> timer;
};

}  // namespace game
