/*
 * Draws the active mission in two places, the mission panel and the milestone banner, through one
 * shared helper that fills the reward and the progress bar. Both read the mission from
 * MissionController at each update and keep no copy of it. The banner refreshes itself from events
 * while it is enabled, and slides out when a level starts loading or no mission is active. The
 * panel has no listeners here: it changes when its methods or schema actions are called.
 */
#include "tycoon_ui/missions/mission_ui.h"

#include "engine/animation/tween.h"
#include "engine/content/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_tweens.h"
#include "framework/flow/game_controller.h"
#include "tycoon_ui/characters/character_controller.h"
#include "tycoon_ui/missions/milestone.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"
#include "tycoon_ui/ui_controller.h"
#include "tycoon_ui/widgets/progress_bar_ui.h"

namespace game {
namespace {

// The icon comes as a pointer because both callers may have none. A mission without a sprite of
// its own leaves the one already shown.
void ShowMissionOn(const MissionData& data, Image* rewardIcon, Text& rewardText,
                   ProgressBarUI& bar) {
  if (rewardIcon && data.rewardIcon) rewardIcon->sprite = data.rewardIcon;
  rewardText.SetText(UIController::GetNumberAsString(data.rewardAmount, 1));
  // The bar runs from 0 to the target, so progress 3 of 12 stands at a quarter. The new range must
  // be set before the redraw.
  bar.Setup(0, data.targetAmount, data.progress);
  bar.UpdateUI();
}

}  // namespace

void MissionUI::Describe(Schema<MissionUI>& schema) {
  schema.Required("checkIcon", &MissionUI::checkIcon);
  schema.Field("rewardIcon", &MissionUI::rewardIcon);
  schema.Required("progressBar", &MissionUI::progressBar);
  schema.Required("title", &MissionUI::title);
  schema.Required("rewardText", &MissionUI::rewardText);
  schema.Required("notificationText", &MissionUI::notificationText);
  schema.Required("container", &MissionUI::container);
  schema.Field("rewardContainer", &MissionUI::rewardContainer);
  schema.Action("ShowInfo", &MissionUI::ShowInfo);
  schema.Action("UpdateUI", &MissionUI::UpdateUI);
  schema.Readout("check", &MissionUI::check);
}

void MissionUI::SetUnchecked(int count) {
  check = false;
  checkIcon->SetActive(true);
  // A count of 3 reads "3"; zero or less reads "!", a mark without a number.
  notificationText->SetText(count <= 0 ? "!" : ToText(count));
}

void MissionUI::SetChecked() {
  check = true;
  checkIcon->SetActive(false);
}

void MissionUI::ShowInfo() {
  // Asking for the info is what clears the mark, even when there turns out to be nothing to say or
  // show.
  SetChecked();
  MissionController& missions = *MissionController::instance;
  const Ref<MissionData> data = missions.ActiveMissionData();
  if (data && !data->description.empty()) {
    UIController::instance->Dialogue(data->description,
                                     CharacterController::instance->managerCharacterData);
  }
  // Independent of the dialogue above: a mission without a description still moves the camera, and
  // one without a pointer still gets its words.
  if (missions.currentMissionPointerData) {
    UIController::instance->MoveCameraTo(missions.currentMissionPointerData->Position());
  }
}

void MissionUI::UpdateUI() {
  const Ref<MissionData> data = MissionController::instance->ActiveMissionData();
  // With no active mission the panel keeps its last contents and visibility.
  if (!data) return;
  title->SetText(data->titleLocalized.Text());
  ShowMissionOn(*data, rewardIcon.Get(), *rewardText, *progressBar);
  container->SetActive(true);
}

void MilestoneUI::Describe(Schema<MilestoneUI>& schema) {
  schema.Required("title", &MilestoneUI::title);
  schema.Field("icon", &MilestoneUI::icon);
  schema.Required("missionProgress", &MilestoneUI::missionProgress);
  schema.Required("missionTitle", &MilestoneUI::missionTitle);
  schema.Field("rewardIcon", &MilestoneUI::rewardIcon);
  schema.Required("rewardText", &MilestoneUI::rewardText);
  schema.Required("container", &MilestoneUI::container);
  schema.Field("hiddenOffset", &MilestoneUI::hiddenOffset);
  schema.Field("slideSeconds", &MilestoneUI::slideSeconds);
  schema.Action("UpdateUI", &MilestoneUI::UpdateUI);
}

void MilestoneUI::OnCreate() { HideUI(); }

void MilestoneUI::OnEnable() {
  ListenWhileEnabled(MissionController::OnMissionsUpdatedEvent, &MilestoneUI::UpdateUI);
  ListenWhileEnabled(GameController::OnLevelLoadingStarted, &MilestoneUI::HideUI);
  // Events sent before this point were not heard, so the banner catches up once by hand.
  UpdateUI();
}

// Moves the container by its offset, 600 over one second by default, and leaves it active.
void MilestoneUI::HideUI() { tween::Slide(container, {0, hiddenOffset}, slideSeconds); }

void MilestoneUI::ShowUI() {
  // A slide alone would not reveal a container that is inactive, so it is switched on first.
  container->Object().SetActive(true);
  tween::Slide(container, {0, 0}, slideSeconds);
}

void MilestoneUI::UpdateUI() {
  const MissionController& missions = *MissionController::instance;
  // The milestone's heading is updated even if no mission is active. Without a milestone the
  // previous heading stays.
  if (const std::shared_ptr<Milestone>& milestone = missions.currentMilestone) {
    if (icon && milestone->data->icon) icon->sprite = milestone->data->icon;
    title->SetText(milestone->data->titleLocalized.Text());
  }
  const Ref<MissionData> data = missions.ActiveMissionData();
  if (!data) return HideUI();
  ShowUI();
  missionTitle->SetText(data->titleLocalized.Text());
  ShowMissionOn(*data, rewardIcon.Get(), *rewardText, *missionProgress);
}

}  // namespace game
