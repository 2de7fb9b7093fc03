/*
 * Settles whether the event is open when a level has loaded, then rewrites the time left at
 * intervals. Until that first load `OnUpdate` does nothing, and afterwards `active` keeps its
 * answer until the next load.
 */
#include "tycoon_ui/events/event_icon_ui.h"

#include "engine/content/schema.h"
#include "engine/ui/graphics/text.h"
#include "framework/flow/game_controller.h"
#include "framework/text/script_localization.h"
#include "tycoon_ui/events/event_controller.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void EventIconUI::Describe(Schema<EventIconUI>& schema) {
  schema.Required("countdown", &EventIconUI::countdown);
  schema.Field("view", &EventIconUI::view);
  schema.Field("checkInterval", &EventIconUI::checkInterval);
  schema.Field("eventId", &EventIconUI::eventId);
  schema.Readout("active", &EventIconUI::active);
  schema.Action("ShowInfo", &EventIconUI::ShowInfo);
}

void EventIconUI::OnEnable() {
  ListenWhileEnabled(GameController::OnLevelLoaded, &EventIconUI::Initialize);
}

void EventIconUI::Initialize() {
  active = EventController::IsEventActive(eventId);
  if (view) view->SetActive(active);
  UpdateUI();
  initialized = true;
}

void EventIconUI::UpdateUI() {
  if (!active) return;
  const double seconds = EventController::GetSecondsUntilEventEnd(eventId);
  // Zero or less, which also stands for an end that cannot be read, blanks the text; the view
  // itself stays as `Initialize` set it.
  countdown->SetText(seconds > 0 ? UIController::GetSecondsAsHMS(seconds) : "");
}

void EventIconUI::OnUpdate() {
  if (!initialized) return;
  timer += Time::Delta();
  // With an interval of 1, frames of 0.4 s redraw on the third, at 1.2, and the extra 0.2 is
  // dropped.
  if (timer < checkInterval) return;
  UpdateUI();
  timer = 0;
}

void EventIconUI::ShowInfo() {
  UIController::instance->Popup(PopupType::WorldMapView);
  UIController::instance->Notify(ScriptLocalization::Notification::EventActive());
}

}  // namespace game
