/*
 * Handles pickups on the track and the row of icons that counts them. A pickup touched by the
 * local player's car hands its reward to RaceController, hides its model and destroys itself a
 * little later. The counter knows no pickups: on the controller's event it goes through the
 * rewards collected so far.
 */
#include "tycoon_ui/races/racing_reward_ui.h"

#include "engine/content/schema.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphics/image.h"
#include "modes/hero/hero.h"
#include "racing/entry/race_controller.h"

namespace game {
namespace {

constexpr double kDestroyDelay = 1;

}  // namespace

void RacingRewardUI::Describe(Schema<RacingRewardUI>& schema) {
  schema.Field("reward", &RacingRewardUI::reward);
  schema.Field("effect", &RacingRewardUI::effect);
  schema.Field("model", &RacingRewardUI::model);
}

void RacingRewardUI::OnTriggerEnter(Collider& other) {
  if (collected) return;
  // The collider may sit on a part of the car, so the hero is looked for up the hierarchy. Other
  // drivers return before the flag is set and leave the pickup for the player.
  const Ref<Hero> hero = other.Object().GetComponentInParent<Hero>();
  if (!hero || !hero->IsLocalHumanPlayer()) return;
  // A car has several colliders, and the pickup stays a second for its effect.
  collected = true;
  log::Info("{} Collided with PLAYER", Object().Name());
  RaceController::instance->AddCollectedReward(reward);
  if (effect) effect->Play();
  if (model) model->SetActive(false);
  CallAfter(kDestroyDelay, &RacingRewardUI::DestroyAfterDelay);
}

void RacingRewardUI::DestroyAfterDelay() { Object().Destroy(); }

void RacingRewardsCounterUI::Describe(Schema<RacingRewardsCounterUI>& schema) {
  // Content names the component by `type`.
  schema.Field("currency", &RacingRewardsCounterUI::type);
  schema.Required("rewardIcons", &RacingRewardsCounterUI::rewardIcons);
  // Lit is judged by colour alone, so an icon that content already leaves white counts as well.
  schema.Readout("lit", [](const RacingRewardsCounterUI& counter) {
    return static_cast<int>(std::ranges::count_if(counter.rewardIcons, [](const Ref<Image>& icon) {
      return icon && icon->color == engine::kWhite;
    }));
  });
}

void RacingRewardsCounterUI::OnEnable() {
  ListenWhileEnabled(RaceController::OnRacingRewardCollected, &RacingRewardsCounterUI::UpdateUI);
}

// Counts from the beginning on each event instead of adding one. With cash, league points and cash
// collected, a cash counter lights its first two icons. Icons are never dimmed here.
void RacingRewardsCounterUI::UpdateUI() {
  size_t lit = 0;
  for (const RacingReward& reward : RaceController::instance->racingRewards) {
    if (reward.currency != type) continue;
    // More pickups than icons light them all.
    if (lit == rewardIcons.size()) return;
    rewardIcons[lit++]->color = engine::kWhite;
  }
}

}  // namespace game
