#pragma once

#include "tycoon/boosters/perma_booster.h"

namespace game {

class ProgressBarUI;

/// One row of the booster store.
class PermaBoosterUI : public Component {
 public:
  static void Describe(Schema<PermaBoosterUI>& schema);

  void OnEnable() override { Initialize(); }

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
};

}  // namespace game
