#pragma once

#include "engine/content/bindable_event.h"
#include "online/widgets/popup.h"

namespace game {

class ItemAsset;
class PlayerProfile;

/// Grants battle-pass experience with the rewards of every level that it crosses, and shows a
/// visual for each.
class RewardView : public Popup {
 public:
  static void Describe(Schema<RewardView>& schema);

  void OnCreate() override;

  void AddXP(PlayerProfile& profile, int amount);
  void FadeIn(Callback callback);
  void AddReward(PlayerProfile& profile, const ItemAsset& reward, int amount, float delay);
  /// Empties the list.
  void Close(Callback callback) override;
  using Popup::Close;
  using Popup::Open;

 private:
  void DoAddXP(PlayerProfile& profile, int amount);

  Ref<SceneObject> rewardList;
  /// Fades in to the opacity that it was given.
  Ref<Graphic> background;
  float backgroundAlpha = 1;
  BindableEvent<> onOpen;
  BindableEvent<> onClose;
};

}  // namespace game
