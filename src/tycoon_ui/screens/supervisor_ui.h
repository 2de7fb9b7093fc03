#pragma once

#include "framework/engine_names.h"

namespace game {

class Supervisor;
class SupervisorCard;
class UpgradeDepartmentUI;

/// The supervisor's part of a shop's screen: the card of the kind of shop, and from the second
/// league on the menu to choose one.
class SupervisorUI : public Component {
 public:
  static void Describe(Schema<SupervisorUI>& schema);

  void OnStart() override;

  void UpdateUI();
  void SetSupervisor(const Supervisor& supervisor);
  void LevelUp();
  void ShowSelectMenu();
  void HideSelectMenu();

 private:
  Ref<SupervisorCard> supervisorCard;
  Ref<UpgradeDepartmentUI> upgradeDepartmentUI;
  Ref<SceneObject> supervisorSelectMenu;
};

}  // namespace game
