#pragma once

#include <functional>

#include "framework/engine_names.h"

namespace game {

class PlayerProfile;

/// An older popup base: a root to show and a callback for when it is closed.
class UiPopupBase : public Component {
 public:
  using Callback = std::function<void()>;

  static void Describe(Schema<UiPopupBase>& schema);

  virtual void Open(Callback callback);
  virtual void Close();

  Ref<SceneObject> root;
  Ref<Text> headerLabel;
  Callback OnCompleteCallback;
};

/// A single page of what a match earned: experience and fame, counted up on two meters. It pays
/// the levels that the experience reaches from the older pass "battlepass01".
class ResultScreen : public UiPopupBase {
 public:
  static void Describe(Schema<ResultScreen>& schema);

  /// From the template "ResultScreen"; null, with an error, without one.
  static Ref<ResultScreen> Create();

  void Open(Callback callback, float length, float relativePosition);
  using UiPopupBase::Open;
  void Close() override;
  void DoOpen(PlayerProfile& profile);

  /// 0 for the last place, 1 for the first.
  float position = 0;
  /// In seconds.
  float gameLength = 0;

 private:
  Routine CountUp(float oldExperience, int experienceGain, float oldFame, int fameGain);
  void ShowCount(float experience, float fame);

  Template<> burnEffectPrefab;
  Ref<engine::Surface> fameMeter;
  Ref<engine::Surface> experienceMeter;
  Ref<Text> rankLabel;
  Ref<Text> levelLabel;
  Callback endCallback;
  std::vector<Ref<SceneObject>> burns;
};

/// A rank bar of segments round an arc, driven by keys for trying it out: R fills it a little, D
/// empties it.
class RankupBar : public Component {
 public:
  static void Describe(Schema<RankupBar>& schema);

  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnDestroy() override { ResetBar(); }

  void ResetBar();

 private:
  Ref<engine::Surface> bar;
  std::vector<Ref<Image>> images;
  Ref<Text> rankText;
  Ref<Text> divisionText;
  /// Degrees of the arc that a full bar covers.
  float arcRange = 270;
  float fillAmount = 0.05f;

  float fill = 0;
  float initialFill = 0;
  Color defaultColor = engine::kWhite;
  bool fillNextStep = false;
};

}  // namespace game
