#pragma once

#include "framework/engine_names.h"

namespace game {

class DepartmentManager;

/// The building that the manager brings the cash to. It shows his level, and a tap offers the next.
class ManagerOffice : public Component {
 public:
  static void Describe(Schema<ManagerOffice>& schema);

  void OnEnable() override;

  void Touched();
  void UpdateUI();
  void OpenVault();
  void CloseVault();
  void EnableFinanceManager() { financeManager->SetActive(true); }

 private:
  void ShowPurchases();

  Ref<DepartmentManager> manager;
  Ref<WorldText> title;
  Ref<Animator> vaultDoorAnimator;
  Ref<SceneObject> financeManager;
  bool vaultIsOpen = false;
};

}  // namespace game
