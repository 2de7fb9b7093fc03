#pragma once

#include <vector>

#include "online/items/item_asset.h"
#include "online/widgets/popup.h"

namespace game {

class BattlePassReward;
class TabView;

/// Shows a reward before it is granted: a level-up's, or a shop item's. The rewards of a level-up
/// that grants several come together, the first in the large cell and the others under it.
class RewardPopup : public Popup {
 public:
  static void Describe(Schema<RewardPopup>& schema);

  /// Shows all that the next close grants: the first in `reward`, the rest in the list.
  void ShowRewards(const std::vector<BattleReward>& rewards);
  void Open(Callback onClose) override;
  /// A vehicle sends the player to the garage: its tab gets a badge.
  void Close(Callback callback) override;
  using Popup::Close;
  using Popup::Open;

  Ref<Text> title;
  Ref<BattlePassReward> reward;

 private:
  void ClearMoreRewards();

  Ref<TabView> tabView;
  /// The area of the other rewards, hidden while there are none, and the list in it.
  Ref<SceneObject> moreRewards;
  Ref<SceneObject> moreRewardList;
  Template<BattlePassReward> moreRewardPrefab;
  std::vector<Ref<BattlePassReward>> shownMore;
};

}  // namespace game
