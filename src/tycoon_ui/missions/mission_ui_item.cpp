/*
 * Fills one row of a mission list from either a story mission or the record of a daily one. A
 * story row is drawn as active, done or locked; a daily row as in progress, claimable or claimed.
 * The daily overload keeps a copy of its record, whose id lets the claim button find the manager's
 * own entry. A claim marks that entry, pays through DailyMissionManager and draws the row again
 * from the refreshed copy.
 */
#include "tycoon_ui/missions/mission_ui_item.h"

#include "engine/content/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "framework/text/script_localization.h"
#include "tycoon_ui/daily_missions/daily_mission_manager.h"
#include "tycoon_ui/missions/mission_controller.h"
#include "tycoon_ui/missions/mission_data.h"

namespace game {
namespace {

// Lets callers switch parts that a row's layout may leave out.
void Show(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A daily mission counts in floats, which read to their own precision rather than a double's.
template <typename Number>
std::string ProgressText(Number shown, Number target) {
  return fmt::format("{}/{}", ToText(shown), ToText(target));
}

}  // namespace

void MissionUIItem::Describe(Schema<MissionUIItem>& schema) {
  schema.Required("labelTitle", &MissionUIItem::labelTitle);
  schema.Field("labelDone", &MissionUIItem::labelDone);
  schema.Required("progressBar", &MissionUIItem::progressBar);
  schema.Required("progressFill", &MissionUIItem::progressFill);
  schema.Required("labelProgress", &MissionUIItem::labelProgress);
  schema.Required("background", &MissionUIItem::background);
  schema.Required("imageReward", &MissionUIItem::imageReward);
  schema.Required("imageCheckmark", &MissionUIItem::imageCheckmark);
  schema.Field("imageRewardGlow", &MissionUIItem::imageRewardGlow);
  schema.Required("lockedColor", &MissionUIItem::lockedColor);
  schema.Required("doneColor", &MissionUIItem::doneColor);
  schema.Required("activeColor", &MissionUIItem::activeColor);
  schema.Field("dailyClaimButton", &MissionUIItem::dailyClaimButton);
  schema.Field("rewardAmountLabel", &MissionUIItem::rewardAmountLabel);
  schema.Field("pulseTween", &MissionUIItem::pulseTween);
  schema.Field("activeView", &MissionUIItem::activeView);
  schema.Field("claimableView", &MissionUIItem::claimableView);
  schema.Field("claimedView", &MissionUIItem::claimedView);
  schema.Action("DailyClaimButtonClicked", &MissionUIItem::DailyClaimButtonClicked);
}

void MissionUIItem::Initialize(const MissionData& missionData) {
  const bool complete = missionData.progress >= missionData.targetAmount;
  labelTitle->SetText(missionData.titleLocalized.Text());
  imageCheckmark->Object().SetActive(complete);
  if (missionData.rewardIcon) imageReward->sprite = missionData.rewardIcon;
  imageReward->Object().SetActive(true);
  if (labelDone) labelDone->Object().SetActive(false);

  // Compares addresses, not ids, so the row must be given the very object that the controller
  // holds. This test comes before the one for completion: an active mission at its target keeps
  // the active look, with the checkmark on.
  if (&missionData == MissionController::instance->ActiveMissionData().Get()) {
    background->color = activeColor;
    // The slider takes a fraction: progress 3 of 12 sets 0.25.
    progressFill->SetValue(static_cast<float>(missionData.progress / missionData.targetAmount));
    labelProgress->SetText(ProgressText(missionData.progress, missionData.targetAmount));
    return;
  }
  progressBar->SetActive(false);
  Show(imageRewardGlow, false);
  if (complete) {
    background->color = doneColor;
    return;
  }
  // Neither active nor complete, so still locked: the title set above is overwritten and the
  // reward hidden, which keeps both from the player until then.
  background->color = lockedColor;
  labelTitle->SetText(ScriptLocalization::General::LOCKED());
  if (labelDone) {
    labelDone->Object().SetActive(true);
    labelDone->SetText(ScriptLocalization::General::CompleteToUnlock());
  }
  imageReward->Object().SetActive(false);
}

void MissionUIItem::Initialize(const DailyMissionData& data) {
  // Stored before the lookup, so the claim button has the id even if no task is found.
  myData = data;
  const MilestoneTask* task = DailyMissionManager::Instance->GetTask(data.id);
  // An id without a task leaves the row's widgets as they were.
  if (!task) return;
  labelTitle->SetText(task->localizedTitle.Text());
  imageCheckmark->Object().SetActive(data.claimed);
  if (task->taskIcon) imageReward->sprite = task->taskIcon;
  if (labelDone) labelDone->Object().SetActive(false);
  if (rewardAmountLabel) {
    rewardAmountLabel->Object().SetActive(true);
    rewardAmountLabel->SetText(ToText(task->rewardCurrencyAmount));
  }
  // Progress past the target is cut off: 12 of 10 reads as 10/10 with a full bar.
  const float shown = std::min(data.amount, task->targetAmount);
  // A target of zero or less shows a full bar instead of dividing by it.
  progressFill->SetValue(task->targetAmount > 0 ? shown / task->targetAmount : 1);
  labelProgress->SetText(ProgressText(shown, task->targetAmount));

  // Completed and claimed are separate flags. Completed alone means the reward waits; both
  // together mean it was taken, and the row then uses the locked colour.
  const bool claimable = data.completed && !data.claimed;
  if (data.completed) {
    background->color = data.claimed ? lockedColor : doneColor;
    if (dailyClaimButton) dailyClaimButton->Object().SetActive(claimable);
    Show(imageRewardGlow, claimable);
    if (claimable) Show(pulseTween, true);
  } else {
    background->color = activeColor;
  }
  Show(activeView, !data.completed);
  Show(claimableView, claimable);
  Show(claimedView, data.completed && data.claimed);
  // The reward picture stays until the reward is claimed, not merely until the mission is
  // completed.
  imageReward->Object().SetActive(!(data.completed && data.claimed));
}

// The record's entry is marked first, so that a second tap finds nothing left to claim.
void MissionUIItem::DailyClaimButtonClicked() {
  DailyMissionManager& manager = *DailyMissionManager::Instance;
  // Looks up the manager's entry, because myData is a copy: marking that alone would leave the
  // record unclaimed.
  const auto entry =
      std::ranges::find(manager.progressInfo.dailyMissions, myData.id, &DailyMissionData::id);
  if (entry == manager.progressInfo.dailyMissions.end() || !entry->completed || entry->claimed) {
    return;
  }
  Show(pulseTween, false);
  entry->claimed = true;
  // Copied after the mark and before the payment, so the redraw below sees the claim, and entry is
  // not read again once ClaimReward has run.
  myData = *entry;
  manager.ClaimReward(myData.id);
  Initialize(myData);
}

}  // namespace game
