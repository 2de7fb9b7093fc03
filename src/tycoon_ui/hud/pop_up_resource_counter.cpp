#include "tycoon_ui/hud/pop_up_resource_counter.h"

#include "engine/content/schema.h"
#include "framework/controller.h"
#include "tycoon_ui/popups/popup_type.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

namespace {

/// The top open popup other than `popUp`, if any.
Ref<UIPopup> PopupBeneath(const UIPopup& popUp) {
  const std::vector<Ref<UIPopup>>& open = UIController::instance->OpenPopups();
  for (auto it = open.rbegin(); it != open.rend(); ++it) {
    if (*it && it->Get() != &popUp) return *it;
  }
  return {};
}

}  // namespace

void PopUpResourceCounter::Describe(Schema<PopUpResourceCounter>& schema) {
  schema.Required("container", &PopUpResourceCounter::container);
  schema.Required("closeButton", &PopUpResourceCounter::closeButton);
  schema.Required("cashCounter", &PopUpResourceCounter::cashCounter);
  schema.Required("gemCounter", &PopUpResourceCounter::gemCounter);
  schema.Required("rpCounter", &PopUpResourceCounter::rpCounter);
  schema.Required("ppCounter", &PopUpResourceCounter::ppCounter);
  schema.Action("Hide", &PopUpResourceCounter::Hide);
}

void PopUpResourceCounter::OnCreate() { BecomeInstance(*this, instance); }

void PopUpResourceCounter::Initialize(UIPopup& popUp, const WantedCounters& wanted) {
  // A line said over a screen keeps that screen's counters in view: it is often about them.
  if (popUp.type == PopupType::CharacterDialogue) {
    if (const Ref<UIPopup> beneath = PopupBeneath(popUp)) {
      WantedCounters kept = beneath->wantedResourceCounters;
      kept.disableCloseButton = true;
      return Show(popUp, kept);
    }
    // Alone over the city it brings back the HUD's counters, which the screen that it followed
    // may have hidden.
    const UIController& ui = *UIController::instance;
    if (wanted.showDefaultCounters && ui.baseUI->IsActive()) ui.resourceCountersUI->SetActive(true);
  }
  Show(popUp, wanted);
}

void PopUpResourceCounter::Show(UIPopup& popUp, const WantedCounters& wanted) {
  if (!wanted.showDefaultCounters) UIController::instance->resourceCountersUI->SetActive(false);
  cashCounter->SetActive(wanted.cash);
  gemCounter->SetActive(wanted.gem);
  rpCounter->SetActive(wanted.rp);
  ppCounter->SetActive(wanted.pp);
  container->SetActive(true);
  closeButton->SetActive(!wanted.disableCloseButton && !popUp.closeButton);

  activePopUp = popUp;
  ListenWhileAlive(popUp.OnPopupHideEvent, &PopUpResourceCounter::FollowTopPopup);
}

void PopUpResourceCounter::Hide() {
  HideBar();
  if (activePopUp) activePopUp->Hide();
}

void PopUpResourceCounter::HideBar() {
  container->SetActive(false);
  closeButton->SetActive(false);
}

void PopUpResourceCounter::FollowTopPopup() {
  const UIController& ui = *UIController::instance;
  if (!ui.OpenPopups().empty()) {
    UIPopup& top = *ui.OpenPopups().back();
    Initialize(top, top.wantedResourceCounters);
    return;
  }
  HideBar();
  // Popups also close over the intro and in races, where there is no HUD to go back to.
  ui.resourceCountersUI->SetActive(ui.baseUI->IsActive());
}

}  // namespace game
