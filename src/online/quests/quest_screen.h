#pragma once

#include "engine/content/bindable_event.h"
#include "framework/engine_names.h"

namespace game {

class PlayerProfile;
class ProgressChecks;
class QuestToken;
class QuestView;
class RewardView;

/// The challenges: the quests the player holds, each with its bar, and the time to the next ones.
/// Free slots are filled from a daily allowance of three whenever it is drawn.
class QuestScreen : public Component {
 public:
  static void Describe(Schema<QuestScreen>& schema);

  void OnEnable() override { Redraw(); }
  void OnStart() override;
  void OnUpdate() override;

  /// Also after a quest has been cashed in.
  void Open();
  void Close();
  void Draw(PlayerProfile& profile);
  /// Tops the allowance up for each new day and fills the free slots from it.
  static void RefreshQuests(PlayerProfile& profile, int& freeQuests);

 private:
  Ref<RewardView> rewardView;
  Ref<ProgressChecks> checks;
  Ref<SceneObject> root;
  Ref<UiRect> content;
  Ref<UiRect> scrollView;
  Template<QuestView> questViewPrefab;
  /// Holds the place of a card that the player does not have, so that each card keeps its third.
  Template<> emptySlotPrefab;
  Ref<Text> collectQuestLabel;
  BindableEvent<> OnOpen;
  BindableEvent<> OnClose;

  void Redraw();

  int freeQuests = 0;
  bool showTimer = false;
  bool drawn = false;
  /// A refill inside a drawing changes the quests, which would draw again.
  bool drawing = false;
};

/// One held quest: what to do, how far it is, what it pays, and the button that cashes it in.
class QuestView : public Component {
 public:
  static void Describe(Schema<QuestView>& schema);

  void Open(PlayerProfile& owner, QuestToken& token, Ref<QuestScreen> parent,
            Ref<RewardView> rewardView);
  /// The complete button.
  void Remove();

 private:
  Ref<Graphic> progressFill;
  /// The fill's colour once the quest is done.
  Color completeBarColor;
  Ref<Text> descLabel;
  Ref<Text> progressLabel;
  Ref<Slider> progressSlider;
  Ref<SceneObject> completeButton;
  Ref<Text> rewardLabel;
  Ref<Image> rewardImage;

  Ref<QuestToken> token;
  Ref<QuestScreen> parent;
  Ref<RewardView> rewardView;
  PlayerProfile* owner = nullptr;
};

/// Three marks on the menu: one per held quest, green and beating once it is ready.
class ProgressChecks : public Component {
 public:
  static void Describe(Schema<ProgressChecks>& schema);

  void OnCreate() override;
  void UpdateChecks();

 private:
  std::vector<Ref<Image>> checks;
  Sprite orange;
  Sprite green;
  std::vector<engine::Tween> tweens;
};

}  // namespace game
