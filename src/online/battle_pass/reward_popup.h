#pragma once

#include "online/widgets/popup.h"

namespace game {

class BattlePassReward;
class TabView;

/// Shows one reward before it is granted: a level-up's, or a shop item's.
class RewardPopup : public Popup {
 public:
  static void Describe(Schema<RewardPopup>& schema);

  void Open(Callback onClose) override;
  /// A vehicle sends the player to the garage: its tab gets a badge.
  void Close(Callback callback) override;
  using Popup::Close;
  using Popup::Open;

  Ref<Text> title;
  Ref<BattlePassReward> reward;

 private:
  Ref<TabView> tabView;
};

}  // namespace game
