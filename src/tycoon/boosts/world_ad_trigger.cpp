/*
 * Turns a tap on a world object into an offer of a rewarded video. `Touched` opens a yes-or-no
 * popup; a yes starts the video, and both of its outcomes end in `StartCooldown`, but only a
 * watched one grants the reward. Declining the popup starts no cool-down, so the offer can be
 * tapped again at once.
 */
#include "tycoon/boosts/world_ad_trigger.h"

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "framework/text/script_localization.h"
#include "services/ads/ads_controller.h"
#include "tycoon/boosts/boost_cooldown_display.h"
#include "tycoon_ui/ui_controller.h"

namespace game {

void WorldAdTrigger::Describe(Schema<WorldAdTrigger>& schema) {
  schema.Required("adType", &WorldAdTrigger::adType);
  schema.Required("titleLocalized", &WorldAdTrigger::titleLocalized);
  schema.Required("subtitleLocalized", &WorldAdTrigger::subtitleLocalized);
  schema.Field("cooldownDisplay", &WorldAdTrigger::cooldownDisplay);
  schema.Action("Touched", &WorldAdTrigger::Touched);
}

// Until this has run, `ToggleTouchTrigger` has no collider to switch and does nothing.
void WorldAdTrigger::OnEnable() { touchTrigger = GetComponent<Collider>(); }

void WorldAdTrigger::ToggleTouchTrigger(bool enabled) {
  if (touchTrigger) touchTrigger->SetEnabled(enabled);
}

void WorldAdTrigger::Touched() {
  // `adType` is public and could change while the popup or the video is open; the copy keeps the
  // offer, the video and the reward on the same type.
  const AdType type = adType;
  UIController::instance->Popup(PopupType::YesNo,
                                {.question = titleLocalized.Text(),
                                 .yesEvent = WhileAlive([this, type] {
                                   AdsController::instance->WatchRewardedVideo(
                                       type, WhileAlive([this, type] {
                                         AdsController::instance->RewardedVideoWatched(type);
                                         StartCooldown();
                                       }),
                                       WhileAlive([this] { StartCooldown(); }));
                                 }),
                                 .cancelEvent = [] {},
                                 .okButtonText = ScriptLocalization::General::Get_Reward_(),
                                 .cancelButtonText = ScriptLocalization::General::Skip_Reward(),
                                 .subtitle = subtitleLocalized.Text(),
                                 .adType = type});
}

void WorldAdTrigger::StartCooldown() {
  // The display is optional; without one the object can be tapped again right after a video.
  if (cooldownDisplay) cooldownDisplay->ActivateCooldown();
}

}  // namespace game
