#include <utility>

#include "engine/scene/world.h"
#include "framework/text/script_localization.h"
#include "online/menus/menu_manager.h"
#include "tycoon_ui/hud/notification_ui.h"
#include "tycoon_ui/leagues/league_prestige.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

/// Most screens fill themselves; only these take texts, or texts and buttons, from their opener.
void Fill(UIPopup& popup, const PopupOptions& options) {
  switch (popup.type) {
    case PopupType::RacingEnd:
    case PopupType::YesNo:
    case PopupType::Notification:
    case PopupType::IdleCoins:
    case PopupType::CharacterDialogue:
    case PopupType::PopupOffer:
      popup.Confirm(options);
      [[fallthrough]];
    case PopupType::DepartmentUpgrade:
    case PopupType::MyCar:
    case PopupType::RewardPopup:
      return popup.Show(options.question, options.subtitle);
    case PopupType::LeaguePrestige:
      popup.Show();
      if (const Ref<LeaguePrestige> panel = popup.Object().GetComponent<LeaguePrestige>()) {
        panel->UpdateUI();
      }
      return;
    default:
      return popup.Show();
  }
}

}  // namespace

Ref<UIPopup> UIController::Popup(PopupType type, const PopupOptions& options) {
  if (dismissing || IsPopupOpen(type)) return {};
  const auto original = popups.find(type);
  if (original == popups.end()) {
    log::Warning("There is no template for the popup {}", EnumName(type));
    return {};
  }
  const Ref<UIPopup> popup = Instantiate(original->second.Get(), popupContainer);
  popup->Object().SetName(std::string(EnumName(type)));
  popup->type = type;
  popup->disableBackButton = options.disableBackButton;
  popup->adType = options.adType;
  KeepDialogueOnTop(popup);
  DisableMobileTouchCamera();
  Fill(*popup, options);
  return popup;
}

// A screen that a line of dialogue opens, or one that opens while somebody speaks, goes under the
// speech bubble, or it would cover the "GO" that the player has yet to tap. What must be answered
// before anything else still comes to the front, and so does a screen opened while a bubble waits
// under such a one: below the bubble it would be covered too.
void UIController::KeepDialogueOnTop(const Ref<UIPopup>& popup) {
  const Ref<UIPopup> dialogue = FindPopup(PopupType::CharacterDialogue);
  const bool bubbleInFront = dialogue && openPopups.back() == dialogue;
  if (!bubbleInFront || popup->type == PopupType::CharacterDialogue || popup->disableBackButton) {
    openPopups.push_back(popup);
    return;
  }
  popup->Object().SetSiblingIndex(dialogue->Object().SiblingIndex());
  openPopups.insert(std::ranges::find(openPopups, dialogue), popup);
}

Ref<UIPopup> UIController::FindPopup(PopupType type) const {
  const auto found = std::ranges::find_if(
      openPopups, [type](const Ref<UIPopup>& popup) { return popup && popup->type == type; });
  return found == openPopups.end() ? nullptr : *found;
}

void UIController::HidePopup(PopupType type) const {
  if (const Ref<UIPopup> popup = FindPopup(type)) popup->Hide();
}

void UIController::HidePopups() {
  const bool outer = !std::exchange(closingAll, true);
  for (const Ref<UIPopup>& popup : std::vector(openPopups)) popup->Hide();
  if (outer) closingAll = false;
  if (openPopups.empty()) EnableMobileTouchCamera();
}

void UIController::HideSkippablePopups() {
  const bool outer = !std::exchange(closingAll, true);
  for (const Ref<UIPopup>& popup : std::vector(openPopups)) {
    if (!popup->disableBackButton) popup->Hide();
  }
  if (outer) closingAll = false;
  if (openPopups.empty()) EnableMobileTouchCamera();
}

void UIController::DismissAll() {
  dismissing = true;
  HidePopups();
  popupQueue.clear();
  dismissing = false;
}

void UIController::RemovePopup(PopupType type) {
  std::erase(openPopups, FindPopup(type));
  if (!openPopups.empty()) return;
  EnableMobileTouchCamera();
  // A notice of what a screen did leaves with the last screen, over which it lay low, where it
  // would otherwise stand in the city's way.
  if (screenNotificationContainer) {
    for (const Ref<NotificationUI>& notice :
         screenNotificationContainer->GetComponentsInChildren<NotificationUI>()) {
      notice->Hide();
    }
  }
}

void UIController::GoBack() {
  log::Info("Escape pressed");
  // The online menu, while it shows, has a way back of its own.
  const Ref<MenuManager> menu = MenuManager::Instance;
  if (openPopups.empty() && menu && menu->IsShown()) return menu->GoBackOrClose();
  if (openPopups.empty()) return AskToQuit();
  const Ref<UIPopup> top = openPopups.back();
  if (!top->disableBackButton) top->Hide();
}

void UIController::AskToQuit() {
  Popup(PopupType::YesNo, {.question = ScriptLocalization::Do_you_want_to_quit_(),
                           .icon = Sprite::Named("emoji:👋"),
                           .yesEvent = [] { engine::World::Current().RequestQuit(); },
                           .cancelEvent = [] {},
                           .okButtonText = ScriptLocalization::Quit(),
                           .cancelButtonText = ScriptLocalization::General::Cancel(),
                           .subtitle = ScriptLocalization::Quit_game_()});
}

}  // namespace game
