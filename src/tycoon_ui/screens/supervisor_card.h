#pragma once

#include "framework/engine_names.h"
#include "tycoon/staff/supervisor.h"

namespace game {

/// A supervisor's card: who they are, what their boosters give, and their price in prestige points.
class SupervisorCard : public Component {
 public:
  enum class Mode { ShowInfo, Assign };

  static void Describe(Schema<SupervisorCard>& schema);

  void OnEnable() override;

  void Initialize();
  void UpdateUI();
  /// Takes it, and initialises it, without a redraw.
  void SetSupervisor(const Supervisor& value);
  double GetUpgradeCost() const;

  void Unlock();
  /// The hosting screen redraws.
  void AttemptLevelUp();
  void LevelUp();
  void Action() {}

  Supervisor supervisor;
  SupervisorType supervisorType = SupervisorType::None;
  Mode mode = Mode::ShowInfo;

 private:
  void ShowButtons();

  Ref<Image> icon;
  Ref<Text> title;
  Ref<Text> effects;
  Ref<SceneObject> buyButton;
  Ref<Text> buyButtonText;
  Ref<SceneObject> upgradebutton;
  Ref<Text> upgradeButtonText;
};

}  // namespace game
