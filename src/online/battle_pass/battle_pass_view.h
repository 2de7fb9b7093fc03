#pragma once

#include "online/widgets/popup.h"

namespace engine {
class ScrollView;
}

namespace game {

class BattlePass;
class BattlePassReward;
struct BattlePassLevel;

/// One level of the battle-pass list: its number, its first reward and whether it was claimed.
class BattlepassLevelView : public Component {
 public:
  static void Describe(Schema<BattlepassLevelView>& schema);

  void Open(const BattlePassLevel& passLevel, int level);

 private:
  Ref<Text> nextLevelLabel;
  Ref<SceneObject> claimed;
  Ref<BattlePassReward> reward;
};

/// Every level of the battle pass with its reward, scrolled to where the player stands, with a
/// meter of the experience along it. The menu behind it fades away while it is open.
class BattlePassView : public Popup {
 public:
  static void Describe(Schema<BattlePassView>& schema);

  void Open(Callback onClose) override;
  void Open(const BattlePass& pass);
  void Close(Callback callback) override;
  using Popup::Close;
  using Popup::Open;

 private:
  Ref<SceneObject> mainMenu;
  Template<BattlepassLevelView> battlePassLevelViewPrefab;
  Ref<UiRect> contentTransform;
  /// Fills from the top along the list.
  Ref<engine::Surface> xpMeterImage;
  Ref<engine::ScrollView> scrollRect;
  /// From the share of the levels reached to the scroll position, 1 at the top; straight when
  /// not given.
  std::optional<Curve> scrollCurve;

  std::vector<Ref<BattlepassLevelView>> views;
  float levelProgress = 0;
};

}  // namespace game
