/*
 * Shows the daily missions in the HUD and in a popup. The button follows the manager's update
 * event and copies its claimable count into a badge. The panel builds a row for each entry when
 * enabled, then runs a countdown that hides the popup once the shown record has expired.
 */
#include "tycoon_ui/daily_missions/daily_mission_panel.h"

#include "engine/content/schema.h"
#include "engine/core/wall_clock.h"
#include "engine/ui/graphics/text.h"
#include "platform/services/remote_settings.h"
#include "tycoon_ui/daily_missions/daily_mission_manager.h"
#include "tycoon_ui/missions/mission_ui_item.h"
#include "tycoon_ui/popups/ui_popup.h"
#include "tycoon_ui/ui_controller.h"

namespace game {
namespace {

constexpr double kCountdownSeconds = 0.25;

// A missing setting reads as false, so the missions stay on unless they are switched off remotely.
bool DailyMissionsDisabled() {
  return platform::RemoteSettings::Get().GetBool("DisableDailyMissions", false);
}

}  // namespace

void DailyMissionPanelButton::Describe(Schema<DailyMissionPanelButton>& schema) {
  schema.Required("blip", &DailyMissionPanelButton::blip);
  schema.Required("amountLabel", &DailyMissionPanelButton::amountLabel);
  schema.Action("OpenDailyMissionsPanel", &DailyMissionPanelButton::OpenDailyMissionsPanel);
}

// When switched off, the button hides itself and returns before listening, so the update event
// does not reach its badge.
void DailyMissionPanelButton::OnCreate() {
  if (DailyMissionsDisabled()) {
    Object().SetActive(false);
    return;
  }
  ListenWhileAlive(DailyMissionManager::OnDailyMissionManagerUpdateEvent,
                   &DailyMissionPanelButton::UpdateBlip);
  // The event tells of later changes alone; this shows the count as it stands now.
  UpdateBlip();
}

void DailyMissionPanelButton::UpdateBlip() {
  // If the manager does not exist yet when OnCreate calls this, its next update event fills the
  // badge.
  if (!blip || !amountLabel || !DailyMissionManager::Instance) return;
  const int count = DailyMissionManager::Instance->claimableMissionAmount;
  blip->SetActive(count > 0);
  if (count > 0) amountLabel->SetText(ToText(count));
}

void DailyMissionPanelButton::OpenDailyMissionsPanel() {
  UIController::instance->OpenDailyMissionsView();
}

void DailyMissionPanel::Describe(Schema<DailyMissionPanel>& schema) {
  schema.Required("row", &DailyMissionPanel::row);
  schema.Required("scrollerContent", &DailyMissionPanel::scrollerContent);
  schema.Required("refreshTime", &DailyMissionPanel::refreshTime);
}

void DailyMissionPanel::OnEnable() {
  const DailyMissionManager* manager = DailyMissionManager::Instance.Get();
  if (!manager) return;
  for (const DailyMissionData& entry : manager->progressInfo.dailyMissions) {
    Instantiate(row, scrollerContent)->Initialize(entry);
  }
  StartRoutine(Countdown(manager->progressInfo.refreshTime));
}

// The record that the list was built from: the manager may renew the live one first, and
// yesterday's rows must not stay claimable.
Routine DailyMissionPanel::Countdown(int shownRefreshTime) {
  _timerActive = true;
  while (Object().IsActiveInHierarchy() && _timerActive) {
    const std::int64_t now = engine::WallClock::Get().UnixSeconds();
    refreshTime->SetText(
        UIController::GetSecondsAsHMS(static_cast<double>(shownRefreshTime - now)));
    co_await RealSeconds(kCountdownSeconds);
    // now dates from before the wait: for a shown time of 1000, the popup hides after the pass
    // that read 1001 or later.
    if (shownRefreshTime < now) {
      _timerActive = false;
      if (const Ref<UIPopup> popup = Object().GetComponentInParent<UIPopup>()) popup->Hide();
    }
  }
}

}  // namespace game
