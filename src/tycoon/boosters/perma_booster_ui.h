#pragma once

#include "tycoon/boosters/perma_booster.h"

namespace game {

class ProgressBarUI;

/// One row of the booster store.
class PermaBoosterUI : public Component {
 public:
  static void Describe(Schema<PermaBoosterUI>& schema);

  void OnEnable() override;

  void Initialize();
  void LevelUp();
  void UpdateUI();

 private:
  PermaBooster booster;
  PermaBoosterType type = PermaBoosterType::CashIncome;
  Ref<Text> title;
  Ref<Text> description;
  Ref<Text> progressText;
  Ref<Text> buttonText;
  Ref<Text> levelText;
  Ref<Image> icon;
  Ref<ProgressBarUI> progressBar;
  /// Drawn grey while the next level cannot be paid for; a tap then says why.
  Ref<Button> buyButton;
};

}  // namespace game
