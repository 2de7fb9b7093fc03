#pragma once

#include "framework/engine_names.h"
#include "tycoon_ui/inventory/showcase_reward_data.h"

namespace game {

/// The showcase popup: what a chest or a league held, turned over one entry a tap.
class RewardShowcase : public Component {
 public:
  static void Describe(Schema<RewardShowcase>& schema);

  /// Reveals nothing yet: the first tap does.
  void Initialize(std::vector<ShowcaseRewardData> showcaseRewardDatas);
  /// The next entry, or after the last one the popup closes. Ignored while a flip runs.
  void Tapped();
  void ShowNextReward();

  int Index() const { return index; }

 private:
  Routine Flip();

  Ref<Image> imageReward;
  Ref<Text> labelTitle;
  Ref<Text> labelRewardName;
  Ref<Text> labelAmount;
  std::vector<ShowcaseRewardData> rewards;
  int index = -1;
  bool tweening = false;
};

}  // namespace game
