/*
 * Shows a configured message, either as a plain notification or as a line of dialogue that leads
 * on to the track upgrades. Both entry points are registered as actions in the schema, so Redirect
 * can also be used without the dialogue.
 */
#include "tycoon_ui/widgets/notifiy_trigger.h"

#include "engine/content/schema.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/screens/track_upgrade_ui.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void NotifiyTrigger::Describe(Schema<NotifiyTrigger>& schema) {
  schema.Field("notificationType", &NotifiyTrigger::notificationType);
  schema.Field("redirect", &NotifiyTrigger::redirect);
  schema.Required("translatedMessage", &NotifiyTrigger::translatedMessage);
  schema.Action("FireNotification", &NotifiyTrigger::FireNotification);
  schema.Action("Redirect", &NotifiyTrigger::Redirect);
}

void NotifiyTrigger::FireNotification() {
  if (notificationType == NotificationEnumType::LeaguePoints && redirect) {
    // The dialogue may outlast this component, so the callback is wrapped before it captures this.
    UIController::instance->Dialogue(translatedMessage.Text(),
                                     CharacterController::instance->managerCharacterData, {},
                                     WhileAlive([this] { Redirect(); }));
  } else {
    UIController::instance->Notify(translatedMessage.Text());
  }
}

void NotifiyTrigger::Redirect() {
  // With the screen already open there is nothing to do, and its scroll position is left alone.
  if (UIController::instance->IsPopupOpen(PopupType::TrackUpgrade)) return;
  const Ref<UIPopup> popup = UIController::instance->Popup(PopupType::TrackUpgrade);
  if (!popup) return;
  // Once the list has been laid out.
  CallAfter(0, [popup] {
    // Tested again because this runs later, when the popup may be gone.
    if (popup) popup->Object().GetComponent<TrackUpgradeUI>()->ScrollToLeaguePointUpgrades();
  });
}

}  // namespace game
