#pragma once

#include "engine/content/bindable_event.h"
#include "framework/engine_names.h"
#include "modes/match/match_info.h"

namespace game {

class ChildMeshFitter;
class ItemAsset;
class PlayerProfile;
class ScriptableEvent;

/// One of the three best of a match: its place, name, avatar, vehicle and a count of its score.
class MatchResultItem : public Component {
 public:
  static void Describe(Schema<MatchResultItem>& schema);

  void AnimateResult(const MatchPlayerInfo& player, int placement, float delay);
  void DoAnimation(const MatchPlayerInfo& player, int placement);

  /// What the line counts up: what the screen placed it by.
  ScoreType scoreType = ScoreType::Race;

 private:
  Ref<ChildMeshFitter> meshRoot;
  Ref<AudioSource> animationSfx;
  Ref<Graphic> borderImage;
  Ref<Image> avatarImage;
  Ref<Text> scoreText;
  Ref<Text> nameText;
  Ref<Text> placementText;
  int scoreCounter = 0;
};

/// The end of an arena match in two pages: the three best players, then what the local player
/// earned, which is granted once, as that page opens.
class MatchResultScreen : public Component {
 public:
  static void Describe(Schema<MatchResultScreen>& schema);

  void OnStart() override { ShowResultScreen(); }

  void ShowResultScreen();
  /// The screen's button.
  void NextButtonClicked();
  /// The button beside it on the rewards page, where the creator offers one.
  void MenuButtonClicked();
  void ShowRewardScreen();
  void AddReward(PlayerProfile& profile, const ItemAsset& reward, int amount, float delay);
  void TriggerEvents(int placement);
  /// "You came 4th of 5 with 120 points", for a player below the three places shown, and above it
  /// "Knocked out!" for one that the mode took out.
  void ShowOwnPlace(const std::vector<MatchInfo::Player>& players);
  void AnimatePageIn();

  /// The profile that is paid; the local one unless the creator says otherwise.
  PlayerProfile* playerProfile = nullptr;
  /// The finished match, which the creator sets; the mode's when it does not.
  const MatchInfo* match = nullptr;
  Event<> OnDialogClosed;
  /// Set by a creator whose `OnDialogClosed` leads elsewhere than the menu: the rewards page then
  /// shows a way back to it too, once the rewards are paid.
  bool offerMenu = false;
  Event<> OnMenuChosen;
  int page = 0;

 private:
  PlayerProfile& Profile() const;

  Ref<Text> title;
  Ref<SceneObject> resultList;
  /// Under the best three, where the local player came when it is not among them.
  Ref<Text> ownPlaceText;
  Ref<SceneObject> rewardList;
  Template<MatchResultItem> itemPrefab;
  Ref<ScriptableEvent> matchCompletedEvent;
  Ref<ScriptableEvent> matchWonEvent;
  Ref<AudioSource> stampSfx;
  Ref<SceneObject> menuButton;
  BindableEvent<> onClosed;
};

}  // namespace game
